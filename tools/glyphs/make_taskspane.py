#!/usr/bin/env python3
"""Draws the navigation toolbar strips of the tasks pane and writes them as
BMP files into resources/qel/. Each strip holds four square images side by
side, in the toolbar's image order: Back (an arrow to the left), Forward (an
arrow to the right), Home (a house) and Close (a cross).

  17052  16 x 16 images, 32 bits per pixel, alpha 0 around the shapes (high colour)
  17019  12 x 12 images, 4 bits per pixel in plain VGA colours on silver, which
         the toolbar maps to the button face (low colour, high contrast)

Run from the repository root:
    python3 tools/glyphs/make_taskspane.py
"""
import os

from imagefiles import write_bmp

SILVER = (192, 192, 192)
CLEAR = (0, 0, 0, 0)

RICH = {"arrow": (40, 110, 190), "roof": (190, 70, 50), "wall": (240, 220, 170), "ink": (70, 70, 70),
        "door": (120, 80, 40), "cross": (200, 40, 40)}
FLAT = {"arrow": (0, 0, 128), "roof": (128, 0, 0), "wall": (255, 255, 0), "ink": (0, 0, 0),
        "door": (128, 128, 0), "cross": (255, 0, 0)}


def arrow_left(u, v, c):
    """An arrow pointing left in unit coordinates (0..1)."""
    if 0.10 <= u <= 0.52 and abs(v - 0.5) <= (u - 0.10) * 0.95:
        return c["arrow"]
    if 0.50 <= u <= 0.90 and abs(v - 0.5) <= 0.13:
        return c["arrow"]
    return None


def arrow_right(u, v, c):
    return arrow_left(1.0 - u, v, c)


def home(u, v, c):
    # the roof: a triangle from the top centre down to the walls
    if 0.08 <= v <= 0.50 and abs(u - 0.5) <= (v - 0.08) * 1.05:
        return c["roof"]
    if 0.18 <= u <= 0.82 and 0.50 <= v <= 0.92:
        if 0.40 <= u <= 0.60 and v >= 0.64:
            return c["door"]
        if u < 0.26 or u > 0.74 or v > 0.84:
            return c["ink"]
        return c["wall"]
    return None


def close(u, v, c):
    if not (0.14 <= u <= 0.86 and 0.14 <= v <= 0.86):
        return None
    if abs(u - v) <= 0.10 or abs(u + v - 1.0) <= 0.10:
        return c["cross"]
    return None


SHAPES = [arrow_left, arrow_right, home, close]


def strip(size, colours, background):
    rows = []
    for y in range(size):
        row = []
        for shape in SHAPES:
            for x in range(size):
                p = shape((x + 0.5) / size, (y + 0.5) / size, colours)
                if p is None:
                    row.append(background)
                elif len(background) == 4:
                    row.append(p + (255,))
                else:
                    row.append(p)
        rows.append(row)
    return rows


def main():
    out = os.path.join("resources", "qel")
    write_bmp(os.path.join(out, "taskspane_17052.bmp"), strip(16, RICH, CLEAR), 32)
    write_bmp(os.path.join(out, "taskspane_17019.bmp"), strip(12, FLAT, SILVER), 4)


if __name__ == "__main__":
    main()
