#!/usr/bin/env python3
"""Synthetic transcriptions of any size, for the benchmarks.

Writes an RTF or plain text transcription in code page 1252 made of
pseudo-French words drawn from a vocabulary of a chosen number of distinct
words, with the marks of a real transcription: a page marker (0xB1) and a
folio marker (recto 0xF2 and verso 0xBE in turn) at each page, glyph markers
(0xAD, followed in RTF by the glyph's picture, a Windows metafile), and
footnotes ({\\footnote ...} in RTF, the anchor 0xB9 alone in text files).

Every marker stands between words or right after one, so the words of the
text are exactly the words drawn; --words-out writes them one per line, in
text order, for a benchmark to compare with `sort | uniq -c`. The words of the
footnotes are not in the text and not in that list.

Word frequencies follow Zipf's law, and every word of the vocabulary appears
once early in the text, so a text long enough holds exactly --distinct
distinct words (some 15 bytes of text, or 25 of RTF, per distinct word). The output is
the same, byte for byte, for the same options and seed. It ends with the
first paragraph that reaches the requested size.
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tools"))
import make_glyph_metafile as glyphs  # noqa: E402

PAGE, RECTO, VERSO, GLYPH, NOTE = b"\xb1", b"\xf2", b"\xbe", b"\xad", b"\xb9"

ONSETS = [b"", b"", b"b", b"c", b"ch", b"d", b"f", b"g", b"gu", b"j", b"l", b"m", b"n", b"p",
          b"ph", b"qu", b"r", b"s", b"t", b"v", b"tr", b"pr", b"br", b"gr", b"cr", b"fl",
          b"pl", b"bl", b"st", b"esc"]
NUCLEI = [b"a", b"e", b"i", b"o", b"u", b"ai", b"au", b"eau", b"ei", b"ou", b"oi", b"ie",
          b"\xe9", b"\xe8", b"\xea", b"y", b"ue", b"\xe2", b"\xf4"]
CODAS = [b"", b"", b"", b"n", b"s", b"r", b"l", b"st", b"ct", b"x", b"z", b"t", b"m", b"lt"]
SYLLABLES = (1, 2, 2, 3, 3, 4)

PARAGRAPH_WORDS = (40, 160)
SENTENCE_WORDS = (6, 24)
PAGE_WORDS = (250, 450)
NOTE_WORDS = (150, 450)
GLYPH_WORDS = (400, 1200)
NOTE_POOL = 64
CHUNK_WORDS = 1 << 16

RTF_HEADER = (b"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036"
              b"{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Garamond;}}\r\n"
              b"{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
              b"{\\stylesheet{\\s0\\f0\\fs24 Normal;}{\\s16\\f0\\fs20 footnote text;}}\r\n"
              b"{\\*\\generator Varlo bench;}\\viewkind4\\uc1\\pard\\sa120\\f0\\fs24 ")
NOTE_OPEN = b"{\\cs15\\super \\chftn}{\\footnote \\pard\\plain \\s16\\fs20 {\\cs15\\super \\chftn} "


def rtf_escape(text):
    return b"".join(b"\\'%02x" % c if c >= 0x80 else bytes((c,)) for c in text)


def vocabulary(rng, distinct):
    """`distinct` different pseudo-words, the most frequent first: those of a
    language are its short ones."""
    seen = set()
    words = []
    while len(words) < distinct:
        batch = distinct - len(words) + 64
        counts = rng.choices(SYLLABLES, k=batch)
        syllables = sum(counts)
        parts = zip(rng.choices(ONSETS, k=syllables), rng.choices(NUCLEI, k=syllables),
                    rng.choices(CODAS, k=syllables))
        flat = [b"".join(p) for p in parts]
        start = 0
        for count in counts:
            word = b"".join(flat[start:start + count])
            start += count
            if word not in seen and len(words) < distinct:
                seen.add(word)
                words.append(word)
    # Running French text is mostly words of two to four letters.
    words.sort(key=lambda w: abs(len(w) - 3))
    return words


class Writer:
    """Lays words out as paragraphs of one format, keeping the marks' schedule."""

    def __init__(self, rtf, words, rng):
        self.rtf = rtf
        self.rng = rng
        self.forms = [rtf_escape(w) for w in words] if rtf else words
        self.paragraph_break = b"\\par\r\n" if rtf else b"\r\n"
        self.word_count = 0
        self.page = 0
        self.next_page = 0
        self.next_note = rng.randint(*NOTE_WORDS)
        self.next_glyph = rng.randint(*GLYPH_WORDS)
        self.glyph_count = 0
        if rtf:
            names = sorted(glyphs.GLYPHS)
            self.pictures = [glyphs.rtf_picture(n, word_pair=pair).encode("ascii")
                             for pair in (False, True) for n in names]
            self.notes = [self._note_text(words) for _ in range(NOTE_POOL)]

    def _note_text(self, words):
        text = b" ".join(rtf_escape(w) for w in self.rng.choices(words, k=self.rng.randint(3, 14)))
        return NOTE_OPEN + text[:1].upper() + text[1:] + b".}"

    def _esc(self, raw):
        return rtf_escape(raw) if self.rtf else raw

    def _page_token(self):
        self.page += 1
        return self._esc(PAGE + (RECTO if self.page % 2 else VERSO))

    def _glyph_token(self):
        token = self._esc(GLYPH)
        if self.rtf:
            token += self.pictures[self.glyph_count % len(self.pictures)]
        self.glyph_count += 1
        return token

    def _note_anchor(self):
        return self.rng.choice(self.notes) if self.rtf else NOTE

    def paragraphs(self, indices, lengths):
        """The bytes of consecutive paragraphs of `lengths` words, holding the words
        `indices`, each paragraph ended by its break."""
        rng = self.rng
        tokens = [self.forms[i] for i in indices]
        first, last = self.word_count, self.word_count + len(tokens)
        self.word_count = last

        # Anchors first: they stand right after their word, before its punctuation.
        while self.next_note < last:
            tokens[self.next_note - first] += self._note_anchor()
            self.next_note += rng.randint(*NOTE_WORDS)

        start = 0
        for length in lengths:
            end = start + length
            sentence = start
            while sentence < end:
                n = rng.randint(*SENTENCE_WORDS)
                if n > 10:
                    comma = sentence + rng.randint(3, n - 4)
                    if comma < end - 1:
                        tokens[comma] += b","
                sentence = min(sentence + n, end)
                tokens[sentence - 1] += b"."
            tokens[end - 1] += self.paragraph_break
            start = end

        inserts = []  # (word offset, token that stands before that word)
        while self.next_page < last:
            inserts.append((self.next_page - first, self._page_token()))
            self.next_page += rng.randint(*PAGE_WORDS)
        while self.next_glyph < last:
            inserts.append((self.next_glyph - first, self._glyph_token()))
            self.next_glyph += rng.randint(*GLYPH_WORDS)
        for k, token in sorted(inserts, key=lambda item: item[0], reverse=True):
            tokens.insert(k, token)
        # A paragraph begins right after the break, without the joining blank.
        return b" ".join(tokens).replace(b"\r\n ", b"\r\n")


def zipf_table(distinct):
    """Word ranks, each repeated in proportion to its Zipf frequency, so that a
    uniform draw from the table is a Zipf draw. Ranks of the far tail may get no
    entry; they still appear once, from the first pass over the vocabulary."""
    size = max(1 << 20, 4 * distinct)
    total = sum(1.0 / (rank + 1) for rank in range(distinct))
    table = []
    cumulative = 0.0
    for rank in range(distinct):
        cumulative += 1.0 / (rank + 1)
        table.extend([rank] * (round(cumulative / total * size) - len(table)))
    return table


class WordDraw:
    """Word indices, Zipf-distributed, with the whole vocabulary, in a shuffled
    order, mixed in at every other place until it is used up."""

    def __init__(self, rng, distinct):
        self.rng = rng
        self.table = zipf_table(distinct)
        self.unseen = list(range(distinct))
        rng.shuffle(self.unseen)

    def draw(self, n):
        chunk = self.rng.choices(self.table, k=n)
        used = min(len(self.unseen), (n + 1) // 2)
        chunk[:2 * used:2] = self.unseen[:used]
        del self.unseen[:used]
        return chunk


def generate(out, words_out, rtf, size, distinct, seed):
    rng = random.Random(seed)
    words = vocabulary(rng, distinct)
    writer = Writer(rtf, words, rng)
    draw = WordDraw(rng, distinct)
    written = 0
    if rtf:
        out.write(RTF_HEADER)
        written = len(RTF_HEADER)
    while written < size:
        lengths = []
        while sum(lengths) < CHUNK_WORDS:
            lengths.append(rng.randint(*PARAGRAPH_WORDS))
        indices = draw.draw(sum(lengths))
        data = writer.paragraphs(indices, lengths)
        if written + len(data) >= size:
            # Stop with the paragraph that reaches the size.
            brk = writer.paragraph_break
            cut = data.find(brk, max(0, size - written - len(brk))) + len(brk)
            data = data[:cut]
            indices = indices[:sum(lengths[:data.count(brk)])]
        out.write(data)
        written += len(data)
        if words_out:
            words_out.write(b"\n".join(map(words.__getitem__, indices)) + b"\n")
    if rtf:
        out.write(b"}\r\n")


def positive(kind):
    def parse(text):
        value = kind(text)
        if value <= 0:
            raise argparse.ArgumentTypeError("must be above 0")
        return value
    return parse


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--format", choices=("rtf", "txt"), default="rtf")
    parser.add_argument("--size-mb", type=positive(float), default=1.0,
                        help="size of the text in megabytes of 2^20 bytes (default 1)")
    parser.add_argument("--distinct", type=positive(int), default=10000,
                        help="number of distinct words of the vocabulary (default 10000)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the drawing (default 1)")
    parser.add_argument("--out", required=True, help="the transcription to write")
    parser.add_argument("--words-out", help="also write the words of the text, one per line")
    args = parser.parse_args(argv)

    size = int(args.size_mb * (1 << 20))
    try:
        with open(args.out, "wb") as out:
            if args.words_out:
                with open(args.words_out, "wb") as words_out:
                    generate(out, words_out, args.format == "rtf", size, args.distinct, args.seed)
            else:
                generate(out, None, args.format == "rtf", size, args.distinct, args.seed)
    except OSError as error:
        print("generate_transcription: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
