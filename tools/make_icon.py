#!/usr/bin/env python3
"""Draws the program's icon: a transcribed page with a few words marked red
under a magnifier. Writes data/varlo.svg and, through ImageMagick's
`convert`, data/varlo.png (256 pixels square) from the same shapes, so the
two never drift apart.

    tools/make_icon.py
"""

import pathlib
import subprocess

SIZE = 256
INK = "#6b5d4b"
RED = "#c0392b"
LENS = "#2c3e50"

# (kind, geometry, fill, stroke, stroke width)
SHAPES = [
    ("rect", (36, 16, 188, 228, 14), "#f6ecd4", "#8a6d3b", 6),
]
# The page's lines, as (y, start, end) in ink, with the red stretches drawn over them.
LINES = [(52, 60, 168), (76, 60, 150), (100, 60, 168), (124, 60, 132), (148, 60, 160), (172, 60, 120), (196, 60, 150)]
MARKS = [(52, 96, 128), (100, 120, 160), (148, 68, 100), (196, 104, 140)]
for y, start, end in LINES:
    SHAPES.append(("line", (start, y, end, y), None, INK, 9))
for y, start, end in MARKS:
    SHAPES.append(("line", (start, y, end, y), None, RED, 9))
SHAPES += [
    ("line", (196, 196, 234, 234), None, LENS, 24),
    ("circle", (166, 166, 48), "#ffffff", LENS, 14),
    ("line", (140, 150, 192, 150), None, INK, 10),
    ("line", (140, 178, 178, 178), None, RED, 12),
]


def svg(shapes):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (SIZE, SIZE, SIZE, SIZE)]
    for kind, g, fill, stroke, width in shapes:
        paint = 'fill="%s" stroke="%s" stroke-width="%d"' % (fill or "none", stroke, width)
        if kind == "rect":
            out.append('  <rect x="%d" y="%d" width="%d" height="%d" rx="%d" %s/>'
                       % (g[0], g[1], g[2] - g[0], g[3] - g[1], g[4], paint))
        elif kind == "line":
            out.append('  <line x1="%d" y1="%d" x2="%d" y2="%d" stroke-linecap="round" %s/>' % (*g, paint))
        else:
            opacity = ' fill-opacity="0.75"'
            out.append('  <circle cx="%d" cy="%d" r="%d"%s %s/>' % (*g, opacity, paint))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def mvg(shapes):
    out = ["viewbox 0 0 %d %d" % (SIZE, SIZE), "stroke-linecap round"]
    for kind, g, fill, stroke, width in shapes:
        out += ["fill %s" % (fill or "none"), "fill-opacity %s" % ("0.75" if kind == "circle" else "1"),
                "stroke %s" % stroke, "stroke-width %d" % width]
        if kind == "rect":
            out.append("roundrectangle %d,%d %d,%d %d,%d" % (g[0], g[1], g[2], g[3], g[4], g[4]))
        elif kind == "line":
            out.append("line %d,%d %d,%d" % g)
        else:
            out.append("circle %d,%d %d,%d" % (g[0], g[1], g[0] + g[2], g[1]))
    return "\n".join(out) + "\n"


def main():
    data = pathlib.Path(__file__).resolve().parent.parent / "data"
    (data / "varlo.svg").write_text(svg(SHAPES))
    subprocess.run(["convert", "-size", "%dx%d" % (SIZE, SIZE), "-background", "none", "mvg:-",
                    "-strip", "png32:" + str(data / "varlo.png")],
                   input=mvg(SHAPES).encode(), check=True)


if __name__ == "__main__":
    main()
