#!/usr/bin/env python3
"""Draws the image of the colour dialog's pick button and writes it as a BMP
into resources/qel/: a 16 x 16 pipette, dark grey on a light grey (192, 192,
192) background. Run from the repository root:
  python3 tools/glyphs/make_colorpick.py
"""
import os

from imagefiles import write_bmp

N = 16


def pixel(x, y):
    d = x - 1 - (14 - y)
    along = x - 1 + (14 - y)
    if 0 <= along <= 16 and abs(d) <= 0:
        return (64, 64, 64)
    if 16 < along <= 24 and abs(d) <= 2:
        return (32, 32, 32)
    return (192, 192, 192)


def main():
    rows = [[pixel(x, y) for x in range(N)] for y in range(N)]
    write_bmp(os.path.join("resources", "qel", "colorpick_17046.bmp"), rows)


if __name__ == "__main__":
    main()
