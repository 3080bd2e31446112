#!/usr/bin/env python3
"""Glyph pictures for transcriptions: small Windows metafiles holding a bitmap.

A glyph marker in a transcription may be followed by the picture of the sign
it stands for: an abbreviation, a ligature, a sign the code page cannot write.
This module draws a few such signs as 32 x 16 one-bit bitmaps and wraps each in
a Windows metafile of 16-bit records without a placeable header: SetMapMode
(anisotropic), SetWindowOrg, SetWindowExt, one StretchDIB holding the bitmap,
and EOF. One logical unit of the metafile is one pixel of the bitmap.

The picture is written as the metafile's bytes, as an RTF picture group
({\\pict\\wmetafile8\\picw..\\pich.. hex}), or as the pair of groups a word
processor writes: a PNG in a {\\*\\shppict} group that older readers skip, then
the metafile in a {\\nonshppict} group. Everything is deterministic: the same
glyph and ink always give the same bytes.

Run as a script it writes one glyph; imported, it serves the sample files and
the synthetic-transcription generator of the benchmarks.
"""

import argparse
import struct
import sys
import zlib

WIDTH = 32
HEIGHT = 16

# Each sign as it is drawn: '#' is ink, '.' is paper; the first row is the top.
GLYPHS = {
    # Tironian et: the scribe's seven-shaped sign for "et".
    "et": (
        "................................",
        "..........#############.........",
        "..........##############........",
        "......................###.......",
        ".....................###........",
        "....................###.........",
        "...................###..........",
        "..................###...........",
        ".................###............",
        "................###.............",
        "...............###..............",
        "..............###...............",
        ".............###................",
        ".............##.................",
        "................................",
        "................................",
    ),
    # p with a bar through its descender: "par" or "per".
    "per": (
        "................................",
        "................................",
        "...........##.######............",
        "...........###.....##...........",
        "...........##.......##..........",
        "...........##.......##..........",
        "...........##.......##..........",
        "...........###.....##...........",
        "...........##.######............",
        "...........##...................",
        ".......##############...........",
        "...........##...................",
        "...........##...................",
        ".........######.................",
        "................................",
        "................................",
    ),
    # The nine-shaped sign for "con" or "com".
    "con": (
        "................................",
        "..............######............",
        "............###....###..........",
        "...........##........##.........",
        "...........##........##.........",
        "............###......##.........",
        "..............#########.........",
        ".....................##.........",
        ".....................##.........",
        "....................##..........",
        "..................###...........",
        "...............####.............",
        "............####................",
        "................................",
        "................................",
        "................................",
    ),
    # q under a tilde: "que".
    "que": (
        "..........###.......##..........",
        ".........##..##....##...........",
        "........##....######............",
        "................................",
        "............######.##...........",
        "...........##.....###...........",
        "..........##.......##...........",
        "..........##.......##...........",
        "..........##.......##...........",
        "...........##.....###...........",
        "............######.##...........",
        "...................##...........",
        "...................##...........",
        "...................##...........",
        ".................######.........",
        "................................",
    ),
}

# Iron-gall ink gone brown, and the red of rubrics.
DEFAULT_INK = (0x2B, 0x1D, 0x0E)
RUBRIC_INK = (0xA0, 0x10, 0x10)
PAPER = (0xFF, 0xFF, 0xFF)

MM_ANISOTROPIC = 8
SRCCOPY = 0x00CC0020
DIB_RGB_COLORS = 0
META_SETMAPMODE = 0x0103
META_SETWINDOWORG = 0x020B
META_SETWINDOWEXT = 0x020C
META_STRETCHDIB = 0x0F43
META_EOF = 0x0000

# Picture size for the RTF reader: \picw and \pich in hundredths of a
# millimetre, \picwgoal and \pichgoal in twips, both for 96 pixels an inch.
PIC_W = round(WIDTH * 2540 / 96)
PIC_H = round(HEIGHT * 2540 / 96)
PIC_W_GOAL = WIDTH * 15
PIC_H_GOAL = HEIGHT * 15

HEX_LINE = 128


def _rows(name):
    rows = GLYPHS[name]
    assert len(rows) == HEIGHT and all(len(r) == WIDTH for r in rows), name
    return rows


def _packed_row(row):
    """One row at one bit a pixel, leftmost pixel in the high bit."""
    bits = int(row.replace("#", "1").replace(".", "0"), 2)
    return bits.to_bytes(WIDTH // 8, "big")


def dib(name, ink=DEFAULT_INK):
    """A device-independent bitmap: BITMAPINFOHEADER, two colours, bottom-up rows."""
    rows = _rows(name)
    stride = (WIDTH + 31) // 32 * 4
    bits = b"".join(_packed_row(r).ljust(stride, b"\0") for r in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 1, 0, len(bits),
                         3780, 3780, 2, 2)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in (PAPER, ink))
    return header + palette + bits


def _record(function, params):
    assert len(params) % 2 == 0
    return struct.pack("<IH", 3 + len(params) // 2, function) + params


def metafile(name, ink=DEFAULT_INK):
    """The Windows metafile that draws the glyph's bitmap over WIDTH x HEIGHT units."""
    stretch = struct.pack("<IH8h", SRCCOPY, DIB_RGB_COLORS,
                          HEIGHT, WIDTH, 0, 0, HEIGHT, WIDTH, 0, 0) + dib(name, ink)
    records = [
        _record(META_SETMAPMODE, struct.pack("<H", MM_ANISOTROPIC)),
        _record(META_SETWINDOWORG, struct.pack("<hh", 0, 0)),  # y, then x
        _record(META_SETWINDOWEXT, struct.pack("<hh", HEIGHT, WIDTH)),
        _record(META_STRETCHDIB, stretch),
        _record(META_EOF, b""),
    ]
    header_words = 9
    total_words = header_words + sum(len(r) for r in records) // 2
    largest = max(len(r) for r in records) // 2
    header = struct.pack("<HHHIHIH", 1, header_words, 0x0300, total_words, 0,
                         largest, 0)
    return header + b"".join(records)


def _png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(name, ink=DEFAULT_INK):
    """The same glyph as a two-colour PNG, top row first."""
    raw = b"".join(b"\0" + _packed_row(r) for r in _rows(name))
    return (b"\x89PNG\r\n\x1a\n"
            + _png_chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 1, 3, 0, 0, 0))
            + _png_chunk(b"PLTE", bytes(PAPER) + bytes(ink))
            + _png_chunk(b"IDAT", zlib.compress(raw, 9))
            + _png_chunk(b"IEND", b""))


def hex_lines(data):
    """Lower-case hex in lines of HEX_LINE digits, each line ended by CR LF."""
    text = data.hex()
    return "".join(text[i:i + HEX_LINE] + "\r\n" for i in range(0, len(text), HEX_LINE))


def _pict(kind_words, data):
    return ("{\\pict" + kind_words + "\\picw%d\\pich%d\\picwgoal%d\\pichgoal%d\r\n"
            % (PIC_W, PIC_H, PIC_W_GOAL, PIC_H_GOAL) + hex_lines(data) + "}")


def rtf_picture(name, ink=DEFAULT_INK, word_pair=False):
    """The RTF text of the glyph's picture, to stand right after a glyph marker."""
    group = _pict("\\wmetafile8", metafile(name, ink))
    if not word_pair:
        return group
    return ("{\\*\\shppict" + _pict("\\pngblip", png(name, ink)) + "}"
            + "{\\nonshppict" + group + "}")


def _colour(text):
    try:
        value = bytes.fromhex(text)
    except ValueError:
        value = b""
    if len(value) != 3:
        raise argparse.ArgumentTypeError("a colour is six hexadecimal digits, RRGGBB")
    return tuple(value)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("glyph", choices=sorted(GLYPHS))
    parser.add_argument("--ink", type=_colour, default=DEFAULT_INK,
                        help="ink colour as RRGGBB (default %02x%02x%02x)" % DEFAULT_INK)
    parser.add_argument("--rubric", action="store_const", const=RUBRIC_INK, dest="ink",
                        help="draw in the red of rubrics")
    parser.add_argument("--form", choices=("wmf", "rtf", "word-rtf"), default="rtf",
                        help="metafile bytes, an RTF picture group, or the word "
                             "processor's pair of groups (default rtf)")
    parser.add_argument("--out", help="file to write (default: standard output)")
    args = parser.parse_args(argv)

    if args.form == "wmf":
        data = metafile(args.glyph, args.ink)
    else:
        data = rtf_picture(args.glyph, args.ink, args.form == "word-rtf").encode("ascii")
    if args.out:
        with open(args.out, "wb") as f:
            f.write(data)
    else:
        sys.stdout.buffer.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
