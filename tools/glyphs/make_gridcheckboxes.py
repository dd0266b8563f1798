#!/usr/bin/env python3
"""Draws the grid's check-box strip and writes it as a BMP file into
resources/qel/: three images of 14 x 14, 32 bits per pixel with alpha (the
pixels around the box are transparent):

  17303  unchecked (a white box in a grey frame), checked (the same box with a
         dark tick), indeterminate (the box with a grey square inside)

Every grid loads the strip when its window is made, with an image size of
14 x 14. Run from the repository root:
    python3 tools/glyphs/make_gridcheckboxes.py
"""
import os

from imagefiles import write_bmp

N = 14
CLEAR = (0, 0, 0, 0)
FRAME = (112, 112, 112, 255)
FACE = (255, 255, 255, 255)
MARK = (32, 32, 32, 255)
GREY = (140, 140, 140, 255)

# The tick of the checked box, one string per row of the box's inside (x 3-10, rows 3-10).
TICK = [
    "........",
    ".......x",
    "......xx",
    "x....xx.",
    "xx..xx..",
    ".xxxx...",
    "..xx....",
    "........",
]


def pixel(state, x, y):
    if not (1 <= x <= 12 and 1 <= y <= 12):
        return CLEAR
    if x in (1, 12) or y in (1, 12):
        return FRAME
    if state == 1 and 3 <= x <= 10 and 3 <= y <= 10 and TICK[y - 3][x - 3] == "x":
        return MARK
    if state == 2 and 4 <= x <= 9 and 4 <= y <= 9:
        return GREY
    return FACE


def main():
    out = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "qel")
    rows = [[pixel(state, x, y) for state in range(3) for x in range(N)] for y in range(N)]
    write_bmp(os.path.join(out, "gridcheckboxes_17303.bmp"), rows, 32)


if __name__ == "__main__":
    main()
