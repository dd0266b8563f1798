#!/usr/bin/env python3
"""Draws the glyph of a ribbon edit's drop-down part and writes it as a BMP
file into resources/qel/ (24 bits per pixel, magenta is transparent):

  17319  drop-down glyph, 16 x 16: a black downward triangle over a short bar

The edit tints the black pixels with its prompt colour when it loads the
glyph, so the shape is drawn in one colour. Run from the repository root:
    python3 tools/glyphs/make_ribbonglyphs.py
"""
import os

from imagefiles import write_bmp

MAGENTA = (255, 0, 255)
BLACK = (0, 0, 0)


def dropdown(x, y):
    """The glyph's pixel at (x, y): a triangle of rows 6..9 and a bar at row 11."""
    if 6 <= y <= 9:
        half = 9 - y  # 3, 2, 1, 0
        return BLACK if 7 - half <= x <= 8 + half else MAGENTA
    if y == 11:
        return BLACK if 4 <= x <= 11 else MAGENTA
    return MAGENTA


def main():
    out = os.path.join("resources", "qel")
    rows = [[dropdown(x, y) for x in range(16)] for y in range(16)]
    write_bmp(os.path.join(out, "ribbondropdown_17319.bmp"), rows)


if __name__ == "__main__":
    main()
