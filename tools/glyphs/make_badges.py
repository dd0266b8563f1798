#!/usr/bin/env python3
"""Draws the badge glyphs of the tiles surface and writes them as a BMP strip
into resources/qel/: ten white 15 x 15 glyphs side by side, 32 bits per pixel
with alpha (0 around the glyphs, partial on their edges), in the order of a
tile's badge glyph index:

  0 activity (a pulse line)   1 alert (a bell)          2 alarm (a clock)
  3 available (a dot)         4 away (a half moon)      5 busy (a bar in a ring)
  6 new message (a letter)    7 paused (two bars)       8 playing (a triangle)
  9 unavailable (a cross)

  17278  the strip

Each glyph is described in unit coordinates (0..1 across the cell, y
downwards) and sampled 4 x 4 times per pixel. Run from the repository root:
    python3 tools/glyphs/make_badges.py
"""
import math
import os
import struct

CELL = 15
SUB = 4


def dist_segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def polyline(points, width):
    def inside(x, y):
        return any(dist_segment(x, y, *points[i], *points[i + 1]) <= width / 2 for i in range(len(points) - 1))
    return inside


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2


def box(l, t, r, b):
    return lambda x, y: l <= x <= r and t <= y <= b


def polygon(pts):
    def inside(x, y):
        c = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c
    return inside


def union(*parts):
    return lambda x, y: any(p(x, y) for p in parts)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


GLYPHS = [
    # activity
    polyline([(0.08, 0.55), (0.3, 0.55), (0.42, 0.2), (0.58, 0.82), (0.7, 0.5), (0.92, 0.5)], 0.12),
    # alert: a bell
    union(polygon([(0.25, 0.72), (0.3, 0.35), (0.5, 0.18), (0.7, 0.35), (0.75, 0.72), (0.85, 0.8), (0.15, 0.8)]),
          disc(0.5, 0.88, 0.09), disc(0.5, 0.14, 0.06)),
    # alarm: a clock
    union(ring(0.5, 0.52, 0.36, 0.12), polyline([(0.5, 0.3), (0.5, 0.53), (0.66, 0.63)], 0.1)),
    # available
    disc(0.5, 0.5, 0.34),
    # away: a half moon
    minus(disc(0.5, 0.5, 0.36), disc(0.68, 0.36, 0.3)),
    # busy: a bar in a ring
    union(ring(0.5, 0.5, 0.36, 0.12), box(0.28, 0.44, 0.72, 0.56)),
    # new message: a letter
    union(minus(box(0.12, 0.25, 0.88, 0.75), box(0.2, 0.33, 0.8, 0.67)),
          polyline([(0.16, 0.3), (0.5, 0.56), (0.84, 0.3)], 0.1)),
    # paused
    union(box(0.26, 0.2, 0.42, 0.8), box(0.58, 0.2, 0.74, 0.8)),
    # playing
    polygon([(0.28, 0.18), (0.82, 0.5), (0.28, 0.82)]),
    # unavailable: a cross
    union(polyline([(0.22, 0.22), (0.78, 0.78)], 0.16), polyline([(0.78, 0.22), (0.22, 0.78)], 0.16)),
]


def coverage(inside, px, py):
    hits = 0
    for sy in range(SUB):
        for sx in range(SUB):
            if inside((px + (sx + 0.5) / SUB) / CELL, (py + (sy + 0.5) / SUB) / CELL):
                hits += 1
    return hits / (SUB * SUB)


def write_bmp32(path, rows):
    h, w = len(rows), len(rows[0])
    data = bytearray()
    for row in reversed(rows):
        for a in row:
            # White, straight alpha.
            data += bytes((255, 255, 255, a)) if a > 0 else bytes((0, 0, 0, 0))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def main():
    assert len(GLYPHS) == 10
    rows = []
    for y in range(CELL):
        row = []
        for glyph in GLYPHS:
            for x in range(CELL):
                row.append(int(round(255 * coverage(glyph, x, y))))
        rows.append(row)
    write_bmp32(os.path.join("resources", "qel", "badges_17278.bmp"), rows)


if __name__ == "__main__":
    main()
