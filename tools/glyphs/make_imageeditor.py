#!/usr/bin/env python3
"""Draws the button image editor's palette images and tool cursors into
resources/qel/: the palette strip 16138 (16 colours) and 16139 (24 bits), nine
16 x 15 images on silver (the transparent colour) in the palette's button
order: pencil, fill, pick colour, line, rectangle, ellipse, copy, paste,
clear; and the cursors of the rectangle (16140), ellipse (16141), fill (16142),
line (16143) and pencil (16144) tools: a cross-hair whose centre is the hot
spot, with the tool's small sign at the bottom right. Run from the repository
root:
  python3 tools/glyphs/make_imageeditor.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from imagefiles import write_bmp  # noqa: E402
from make_cursors import cur_bytes, outline_of  # noqa: E402

W, H = 16, 15
SILVER, BLACK, GREY, WHITE = (192, 192, 192), (0, 0, 0), (128, 128, 128), (255, 255, 255)
RED, BLUE, YELLOW = (255, 0, 0), (0, 0, 255), (255, 255, 0)


def pencil(x, y):
    if 3 <= x <= 12 and abs((x + y) - 15) <= 1:
        return YELLOW if x > 4 else BLACK
    return None


def fill(x, y):
    if 3 <= x <= 10 and 5 <= y <= 12 and (x in (3, 10) or y in (5, 12)):
        return BLACK
    if 4 <= x <= 9 and 9 <= y <= 11:
        return BLUE
    if x == 12 and 6 <= y <= 11:
        return BLUE
    return None


def pick(x, y):
    if abs((x - 2) - (13 - y)) <= 1 and 2 <= x <= 10:
        return BLACK
    if 10 <= x <= 13 and 1 <= y <= 4:
        return GREY
    return None


def line(x, y):
    return BLACK if 2 <= x <= 13 and abs(x - (y + 1)) == 0 else None


def rect(x, y):
    return BLACK if 2 <= x <= 13 and 3 <= y <= 11 and (x in (2, 13) or y in (3, 11)) else None


def ellipse(x, y):
    d = ((x - 7.5) / 6.0) ** 2 + ((y - 7) / 4.5) ** 2
    return BLACK if 0.75 <= d <= 1.2 else None


def copy(x, y):
    for ox, oy in ((2, 2), (6, 5)):
        if ox <= x <= ox + 7 and oy <= y <= oy + 7:
            return BLACK if x in (ox, ox + 7) or y in (oy, oy + 7) else WHITE
    return None


def paste(x, y):
    if 3 <= x <= 12 and 2 <= y <= 13:
        if x in (3, 12) or y in (2, 13):
            return BLACK
        return WHITE if y > 4 else GREY
    return None


def clear(x, y):
    return RED if 3 <= x <= 12 and (x - 3 == y - 3 or x - 3 == 12 - y) and 3 <= y <= 12 else None


GLYPHS = [pencil, fill, pick, line, rect, ellipse, copy, paste, clear]


def strip():
    rows = []
    for y in range(H):
        row = []
        for g in GLYPHS:
            for x in range(W):
                row.append(g(x, y) or SILVER)
        rows.append(row)
    return rows


def cursor_inside(sign):
    def inside(x, y):
        if (x == 8 and 2 <= y <= 14 and abs(y - 8) > 1) or (y == 8 and 2 <= x <= 14 and abs(x - 8) > 1):
            return True
        return sign(x - 16, y - 16)
    return inside


SIGNS = {
    "rectangle_16140.cur": lambda x, y: 0 <= x <= 9 and 0 <= y <= 7 and (x in (0, 9) or y in (0, 7)),
    "ellipse_16141.cur": lambda x, y: 0.7 <= ((x - 5) / 5.0) ** 2 + ((y - 4) / 4.0) ** 2 <= 1.3,
    "fill_16142.cur": lambda x, y: 0 <= x <= 7 and 0 <= y <= 7 and (x in (0, 7) or y in (0, 7) or y >= 5),
    "line_16143.cur": lambda x, y: 0 <= x <= 9 and x == y,
    "pencil_16144.cur": lambda x, y: 0 <= x <= 9 and abs((x + y) - 9) <= 1 and 0 <= y <= 9,
}


def main():
    folder = os.path.join("resources", "qel")
    write_bmp(os.path.join(folder, "editortools_16138.bmp"), strip(), 4)
    write_bmp(os.path.join(folder, "editortools_16139.bmp"), strip(), 24)
    for name, sign in SIGNS.items():
        inside = cursor_inside(sign)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(cur_bytes(inside, outline_of(inside), (8, 8)))


if __name__ == "__main__":
    main()
