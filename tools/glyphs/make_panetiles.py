#!/usr/bin/env python3
"""Draws the background tiles the outlook bar pane tests load and writes them
into tests/qel/panes/fixtures/.

  backtile4.bmp  10 x 6, 4 bits per pixel in VGA colours: blue at (0, 0), green
                 at (9, 5), silver in columns 0 to 4 (loaded with the 3-D colour
                 mapping, silver becomes the system face colour), red elsewhere
  backtile.png   7 x 5, RGB: blue at (0, 0), yellow in columns 0 to 2, silver in
                 column 6 (a PNG keeps it), cyan elsewhere
  tools24.bmp    10 x 6, 24 bits per pixel: two 5 x 6 tool images, a red one and
                 a blue one, each with a magenta (transparent) corner

A corner marker in each tile lets a test tell where every copy of the tile
starts; the sizes divide no test pane evenly, so the last copies are cut off.

Run from the repository root:
    python3 tools/glyphs/make_panetiles.py
"""
import os

from imagefiles import png_bytes, write_bmp

BLUE, GREEN, RED = (0, 0, 255), (0, 255, 0), (255, 0, 0)
SILVER, YELLOW, CYAN = (192, 192, 192), (255, 255, 0), (0, 255, 255)


def bitmap_tile(x, y):
    if (x, y) == (0, 0):
        return BLUE
    if (x, y) == (9, 5):
        return GREEN
    return SILVER if x < 5 else RED


def png_tile(x, y):
    if (x, y) == (0, 0):
        return BLUE
    if x < 3:
        return YELLOW
    return SILVER if x == 6 else CYAN


def tools_strip(x, y):
    if x % 5 == 0 and y == 0:
        return (255, 0, 255)
    return RED if x < 5 else BLUE


def main():
    out = os.path.join("tests", "qel", "panes", "fixtures")
    os.makedirs(out, exist_ok=True)
    write_bmp(os.path.join(out, "backtile4.bmp"), [[bitmap_tile(x, y) for x in range(10)] for y in range(6)], 4)
    with open(os.path.join(out, "backtile.png"), "wb") as f:
        f.write(png_bytes([[png_tile(x, y) for x in range(7)] for y in range(5)], 9))
    write_bmp(os.path.join(out, "tools24.bmp"), [[tools_strip(x, y) for x in range(10)] for y in range(6)], 24)


if __name__ == "__main__":
    main()
