#!/usr/bin/env python3
"""Draws the planner's library bitmaps and writes them as BMP files into
resources/qel/ (magenta is transparent, 24 bits per pixel):

  17059  the up and down markers of hidden appointments, side by side
         (two images of 11 x 7 pixels: a triangle pointing up, then down)
  17062  the appointment icons, 16 x 16 pixels each: a bell, a lock, a flag
         and a note
  17060  48 clock faces of 13 x 13 pixels, two per hour of the day (the
         hour hand for minutes 0 to 24, then for 25 to 59); white around
         the dial. Morning faces are light with a dark hand, afternoon and
         evening faces dark with a light hand.
  17061  24 minute-hand images of the same size, one per five minutes: the
         first twelve dark on white (combined with a face by AND), the next
         twelve white on black (combined by OR)

Run from the repository root:
    python3 tools/glyphs/make_planner.py
"""
import math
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


CLOCK = 13
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RIM = (70, 70, 70)
DAY_DIAL = (246, 244, 230)
NIGHT_DIAL = (40, 52, 96)


def on_hand(x, y, turns, length):
    """True when pixel (x, y) lies on a hand from the centre pointing `turns`
    of a full circle clockwise from twelve o'clock."""
    c = CLOCK // 2
    dx, dy = x - c, y - c
    ux, uy = math.sin(2 * math.pi * turns), -math.cos(2 * math.pi * turns)
    along = dx * ux + dy * uy
    across = abs(dx * uy - dy * ux)
    return -0.5 <= along <= length and across <= 0.55


def face(hour, late):
    """The dial of `hour` (0-23) with its hour hand for the first (late False)
    or the second part of the hour."""
    night = hour >= 12
    turns = ((hour % 12) + (0.7 if late else 0.2)) / 12

    def pixel(x, y):
        c = CLOCK // 2
        d = math.hypot(x - c, y - c)
        if d > c + 0.3:
            return WHITE
        if d > c - 0.8:
            return RIM
        if on_hand(x, y, turns, 3.2):
            return WHITE if night else BLACK
        return NIGHT_DIAL if night else DAY_DIAL
    return pixel


def minute_hand(step, night):
    def pixel(x, y):
        if on_hand(x, y, step / 12, 5.0):
            return WHITE if night else BLACK
        return BLACK if night else WHITE
    return pixel


def strip(width, height, shapes):
    return [[next((c for c in (shape(x % width, y) for shape in [shapes[x // width]]) if c), MAGENTA)
             for x in range(width * len(shapes))] for y in range(height)]


def main():
    out = os.path.join("resources", "qel")
    markers = strip(MW, MH, [lambda x, y: marker(x, y, True), lambda x, y: marker(x, y, False)])
    write_bmp(os.path.join(out, "planner_markers_17059.bmp"), markers, 24)
    write_bmp(os.path.join(out, "planner_icons_17062.bmp"), strip(16, 16, [bell, lock, flag, note]), 24)
    faces = [face(h, late) for h in range(24) for late in (False, True)]
    write_bmp(os.path.join(out, "planner_clockfaces_17060.bmp"), strip(CLOCK, CLOCK, faces), 24)
    hands = [minute_hand(j, night) for night in (False, True) for j in range(12)]
    write_bmp(os.path.join(out, "planner_clockhands_17061.bmp"), strip(CLOCK, CLOCK, hands), 24)


if __name__ == "__main__":
    main()
