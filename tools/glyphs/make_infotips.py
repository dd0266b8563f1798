#!/usr/bin/env python3
"""Draws the library's info-tip images (the small image a dialog shows beside
a control whose info tip carries a text of its own) and writes them as BMP
files into resources/qel/: a blue disc with a white "i" on magenta, one image
per size, 24 bits per pixel.

  17312  16 px   17313  20 px   17314  24 px   17315  32 px
  17317  16 px in four flat colours, for low colour and high contrast

The artwork is described once in unit coordinates and rasterised per size by
sampling pixel centres. Run from the repository root:
    python3 tools/glyphs/make_infotips.py
"""
import os

from imagefiles import write_bmp

MAGENTA = (255, 0, 255)
BLUE = (38, 110, 196)
WHITE = (255, 255, 255)
NAVY = (0, 0, 128)


def inside_disc(u, v):
    return (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.47 ** 2


def inside_i(u, v):
    dot = (u - 0.5) ** 2 + (v - 0.28) ** 2 <= 0.085 ** 2
    stem = 0.42 <= u <= 0.58 and 0.42 <= v <= 0.78
    return dot or stem


def draw(n, disc, mark):
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            u, v = (x + 0.5) / n, (y + 0.5) / n
            if inside_disc(u, v):
                row.append(mark if inside_i(u, v) else disc)
            else:
                row.append(MAGENTA)
        rows.append(row)
    return rows


def main():
    out = os.path.join("resources", "qel")
    for res_id, size in ((17312, 16), (17313, 20), (17314, 24), (17315, 32)):
        write_bmp(os.path.join(out, "infotip_%d.bmp" % res_id), draw(size, BLUE, WHITE))
    write_bmp(os.path.join(out, "infotip_17317.bmp"), draw(16, NAVY, WHITE))


if __name__ == "__main__":
    main()
