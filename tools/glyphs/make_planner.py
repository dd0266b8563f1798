#!/usr/bin/env python3
"""Draws the planner's library bitmaps and writes them as BMP files into
resources/qel/ (magenta is transparent, 24 bits per pixel):

  17059  the up and down markers of hidden appointments, side by side
         (two images of 11 x 7 pixels: a triangle pointing up, then down)
  17062  the appointment icons, 16 x 16 pixels each: a bell, a lock, a flag
         and a note

Run from the repository root:
    python3 tools/glyphs/make_planner.py
"""
import os

from imagefiles import write_bmp

MAGENTA = (255, 0, 255)
MARKER = (60, 60, 60)
MW, MH = 11, 7


def marker(x, y, up):
    v = y if up else MH - 1 - y
    return MARKER if abs(x - MW // 2) <= v - 1 and v >= 1 else None


def bell(x, y):
    if 3 <= y <= 11 and abs(x - 7.5) <= 2 + (y - 3) * 0.45:
        return (220, 170, 30)
    if y == 12 and 2 <= x <= 13:
        return (160, 110, 20)
    if y == 13 and 6 <= x <= 9:
        return (120, 80, 10)
    return None


def lock(x, y):
    if 7 <= y <= 14 and 3 <= x <= 12:
        return (90, 90, 90) if y in (7, 14) or x in (3, 12) else (200, 170, 60)
    if 2 <= y <= 6 and (x in (5, 10) or (y == 2 and 5 <= x <= 10)):
        return (90, 90, 90)
    return None


def flag(x, y):
    if x == 3 and 1 <= y <= 14:
        return (80, 60, 40)
    if 2 <= y <= 8 and 4 <= x <= 12:
        return (210, 40, 40)
    return None


def note(x, y):
    if 2 <= x <= 13 and 1 <= y <= 14:
        if x in (2, 13) or y in (1, 14):
            return (70, 70, 70)
        if y in (4, 7, 10) and 4 <= x <= 11:
            return (40, 90, 180)
        return (250, 250, 230)
    return None


def strip(width, height, shapes):
    return [[next((c for c in (shape(x % width, y) for shape in [shapes[x // width]]) if c), MAGENTA)
             for x in range(width * len(shapes))] for y in range(height)]


def main():
    out = os.path.join("resources", "qel")
    markers = strip(MW, MH, [lambda x, y: marker(x, y, True), lambda x, y: marker(x, y, False)])
    write_bmp(os.path.join(out, "planner_markers_17059.bmp"), markers, 24)
    write_bmp(os.path.join(out, "planner_icons_17062.bmp"), strip(16, 16, [bell, lock, flag, note]), 24)


if __name__ == "__main__":
    main()
