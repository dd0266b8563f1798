#!/usr/bin/env python3
"""Draws the caption-button images of the library's editable list box and
writes them as BMP files into resources/qel/ (magenta is transparent):

  17053 / 16929  New: a blank sheet with a star at its corner
  17054 / 16930  Delete: a cross
  17055 / 16931  Move up: an arrow pointing up
  17057 / 16932  Move down: an arrow pointing down

Each image is 13 x 12 pixels; the 170xx set has 24 bits per pixel, the 169xx
set 4 bits with the standard 16-colour palette (shapes in plain colours).
Run from the repository root:
    python3 tools/glyphs/make_editlist.py
"""
import os

from imagefiles import write_bmp

W, H = 13, 12
# The transparent colour (index 13 of the 4-bit images' VGA palette).
MAGENTA = (255, 0, 255)

RICH = {"ink": (70, 70, 70), "paper": (250, 250, 250), "star": (230, 170, 30), "cross": (200, 40, 40),
        "arrow": (40, 110, 190)}
FLAT = {"ink": (0, 0, 0), "paper": (255, 255, 255), "star": (255, 255, 0), "cross": (255, 0, 0),
        "arrow": (0, 0, 128)}


def new_item(x, y, c):
    if (x, y) in ((9, 0), (9, 1), (9, 2), (8, 1), (10, 1), (7, 1), (11, 1), (9, 3), (8, 2), (10, 2)):
        return c["star"]
    if 1 <= x <= 8 and 2 <= y <= 11:
        if x in (1, 8) or y in (2, 11):
            return c["ink"]
        return c["paper"]
    return None


def delete(x, y, c):
    for d in (0, 1):
        if 2 <= y <= 9 and (x == y + 1 + d or x == 11 - y - 1 + d):
            return c["cross"]
    return None


def arrow(x, y, c, up):
    v = y if up else H - 1 - y
    if v <= 5 and abs(x - 6) <= v and v >= 1:
        return c["arrow"]
    if 6 <= v <= 10 and 5 <= x <= 7:
        return c["arrow"]
    return None


IMAGES = [
    ("editlist_new", 17053, 16929, new_item),
    ("editlist_delete", 17054, 16930, delete),
    ("editlist_up", 17055, 16931, lambda x, y, c: arrow(x, y, c, True)),
    ("editlist_down", 17057, 16932, lambda x, y, c: arrow(x, y, c, False)),
]


def pixels(shape, colours):
    return [[shape(x, y, colours) or MAGENTA for x in range(W)] for y in range(H)]


def main():
    out = os.path.join("resources", "qel")
    for name, rich_id, flat_id, shape in IMAGES:
        write_bmp(os.path.join(out, "%s_%d.bmp" % (name, rich_id)), pixels(shape, RICH), 24)
        write_bmp(os.path.join(out, "%s_%d.bmp" % (name, flat_id)), pixels(shape, FLAT), 4)


if __name__ == "__main__":
    main()
