#!/usr/bin/env python3
"""Draws the back-button strips of the wizard header and writes them as BMP
files into resources/qel/ (24 bits per pixel, magenta is transparent). Each
strip holds four images side by side: disabled, normal, hot or focused,
pressed. 17286 is written with 32 bits per pixel, alpha 0 where the others
are magenta: the tiles surface draws its second cell as its back button
through a graphics manager, which knows no colour key.

  17112  plain arrows (low colour, high contrast), 25 x 25
  17110  header button of the base look, 25 x 25    17114  the same, 32 x 32
  17284  header button of the flat looks, 25 x 25   17286  the same, 32 x 32

Run from the repository root:
    python3 tools/glyphs/make_backarrows.py
"""
import math
import os

from imagefiles import write_bmp

MAGENTA = (255, 0, 255)


def inside_arrow(u, v):
    """A left arrow in unit coordinates (0..1), centred."""
    # shaft
    if 0.34 <= u <= 0.72 and 0.44 <= v <= 0.56:
        return True
    # head: triangle with its tip at (0.26, 0.5)
    if 0.26 <= u <= 0.50:
        half = (u - 0.26) / 0.24 * 0.22
        return abs(v - 0.5) <= half
    return False


def image(size, state, style):
    """state 0 disabled, 1 normal, 2 hot, 3 pressed; style 'plain', 'round' or 'flat'."""
    if style == "plain":
        ring = None
        fill = None
        arrow = [(128, 128, 128), (0, 0, 0), (0, 0, 128), (0, 0, 0)][state]
    elif style == "round":
        ring = [(170, 170, 170), (40, 90, 170), (30, 110, 210), (20, 60, 130)][state]
        fill = [None, (255, 255, 255), (215, 235, 255), (40, 90, 170)][state]
        arrow = [(170, 170, 170), (40, 90, 170), (30, 110, 210), (255, 255, 255)][state]
    else:
        ring = [(190, 190, 190), (90, 90, 90), (0, 122, 204), (0, 90, 160)][state]
        fill = [None, None, None, (0, 90, 160)][state]
        arrow = [(190, 190, 190), (90, 90, 90), (0, 122, 204), (255, 255, 255)][state]
    pix = []
    for y in range(size):
        line = []
        for x in range(size):
            u = (x + 0.5) / size
            v = (y + 0.5) / size
            d = math.hypot(u - 0.5, v - 0.5)
            colour = MAGENTA
            if ring is not None and d <= 0.46:
                if fill is not None:
                    colour = fill
                if d >= 0.46 - 1.6 / size:
                    colour = ring
            if inside_arrow(u, v):
                colour = arrow
            line.append(colour)
        pix.append(line)
    return pix


def strip(size, style):
    images = [image(size, s, style) for s in range(4)]
    return [sum((images[i][y] for i in range(4)), []) for y in range(size)]


def main():
    out = os.path.join("resources", "qel")
    for rid, size, style in [(17112, 25, "plain"), (17110, 25, "round"), (17114, 32, "round"),
                             (17284, 25, "flat"), (17286, 32, "flat")]:
        rows = strip(size, style)
        if rid == 17286:
            # 32 bits: magenta is clear, every other pixel opaque.
            rows = [[(0, 0, 0, 0) if p == MAGENTA else p + (255,) for p in row] for row in rows]
            write_bmp(os.path.join(out, "backarrow_%d.bmp" % rid), rows, 32)
        else:
            write_bmp(os.path.join(out, "backarrow_%d.bmp" % rid), rows)


if __name__ == "__main__":
    main()
