#!/usr/bin/env python3
"""Draws the image of the customization sheet's help button and writes it as
BMP files into resources/qel/ (magenta is transparent):

  17067  a question mark in a blue disc, 16 x 16, 24 bits per pixel
  16131  the same in the standard 16 colours, 4 bits per pixel

Run from the repository root:
    python3 tools/glyphs/make_helpbutton.py
"""
import os

from imagefiles import write_bmp

W, H = 16, 16
MAGENTA = (255, 0, 255)

RICH = {"disc": (40, 100, 190), "rim": (20, 60, 130), "mark": (255, 255, 255)}
FLAT = {"disc": (0, 0, 128), "rim": (0, 0, 0), "mark": (255, 255, 255)}

# The question mark, one string per row from the top (x marks a pixel).
MARK = [
    "................",
    "................",
    "................",
    "......xxxx......",
    ".....xx..xx.....",
    ".........xx.....",
    "........xx......",
    ".......xx.......",
    ".......xx.......",
    "................",
    ".......xx.......",
    ".......xx.......",
    "................",
    "................",
    "................",
    "................",
]


def pixel(x, y, c):
    if MARK[y][x] == "x":
        return c["mark"]
    d = ((x - 7.5) ** 2 + (y - 7.5) ** 2) ** 0.5
    if d <= 6.2:
        return c["disc"]
    if d <= 7.4:
        return c["rim"]
    return MAGENTA


def main():
    out = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "qel")
    for ident, colours, bits in ((17067, RICH, 24), (16131, FLAT, 4)):
        rows = [[pixel(x, y, colours) for x in range(W)] for y in range(H)]
        write_bmp(os.path.join(out, "helpbutton_%d.bmp" % ident), rows, bits)


if __name__ == "__main__":
    main()
