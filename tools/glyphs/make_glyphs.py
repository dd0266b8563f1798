#!/usr/bin/env python3
"""Draws the library's menu and caption glyph strips and writes them as BMP
files into resources/qel/: black glyphs on magenta, square cells side by side,
in the order of CQelPMenuImages (0 small arrow down ... 40 line arrow up).

Each glyph is described once in unit coordinates (0..1 across the cell, y
downwards) with a few primitives and rasterised at 9, 11, 13 and 18 pixels by
sampling pixel centres, so every size shows the same artwork. Run from the
repository root:  python3 tools/glyphs/make_glyphs.py [--preview DIR]
"""
import math
import os
import sys

from imagefiles import png_bytes, write_bmp

MAGENTA = (255, 0, 255)
BLACK = (0, 0, 0)


class Cell:
    """Binary raster of one glyph."""

    def __init__(self, n):
        self.n = n
        self.px = [[False] * n for _ in range(n)]

    def sample(self, inside):
        n = self.n
        for y in range(n):
            for x in range(n):
                if inside((x + 0.5) / n, (y + 0.5) / n):
                    self.px[y][x] = True

    # Primitives in unit coordinates.
    def poly(self, pts):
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
        self.sample(inside)

    def rect(self, x0, y0, x1, y1):
        self.sample(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1)

    def line(self, x0, y0, x1, y1, w):
        # w in pixels, at least one pixel wide at every size.
        half = max(w / self.n, 1.0 / self.n) / 2 + 1e-9

        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy or 1)))
            px, py = x0 + t * dx, y0 + t * dy
            return math.hypot(x - px, y - py) <= half
        self.sample(inside)

    def frame(self, x0, y0, x1, y1, top=1):
        """One-pixel outline; the top edge `top` pixels thick (window caption)."""
        n = self.n
        ax, ay = int(round(x0 * n)), int(round(y0 * n))
        bx, by = int(round(x1 * n)) - 1, int(round(y1 * n)) - 1
        for x in range(ax, bx + 1):
            for t in range(top):
                self.px[ay + t][x] = True
            self.px[by][x] = True
        for y in range(ay, by + 1):
            self.px[y][ax] = True
            self.px[y][bx] = True

    def disc(self, cx, cy, r):
        self.sample(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r)


def tri(c, direction, cx, cy, half, depth):
    """Solid triangle pointing right/left/up/down, centred at (cx, cy)."""
    if direction == 'right':
        c.poly([(cx - depth / 2, cy - half), (cx + depth / 2, cy), (cx - depth / 2, cy + half)])
    elif direction == 'left':
        c.poly([(cx + depth / 2, cy - half), (cx - depth / 2, cy), (cx + depth / 2, cy + half)])
    elif direction == 'down':
        c.poly([(cx - half, cy - depth / 2), (cx + half, cy - depth / 2), (cx, cy + depth / 2)])
    else:
        c.poly([(cx - half, cy + depth / 2), (cx + half, cy + depth / 2), (cx, cy - depth / 2)])


def chevron(c, direction, cx, cy, size, w=1.5):
    s = size
    if direction == 'right':
        c.line(cx - s / 2, cy - s, cx + s / 2, cy, w)
        c.line(cx + s / 2, cy, cx - s / 2, cy + s, w)
    elif direction == 'left':
        c.line(cx + s / 2, cy - s, cx - s / 2, cy, w)
        c.line(cx - s / 2, cy, cx + s / 2, cy + s, w)
    elif direction == 'down':
        c.line(cx - s, cy - s / 2, cx, cy + s / 2, w)
        c.line(cx, cy + s / 2, cx + s, cy - s / 2, w)
    else:
        c.line(cx - s, cy + s / 2, cx, cy - s / 2, w)
        c.line(cx, cy - s / 2, cx + s, cy + s / 2, w)


def line_arrow(c, direction):
    """A shaft with an open head."""
    if direction == 'left':
        c.line(0.2, 0.5, 0.8, 0.5, 1)
        c.line(0.2, 0.5, 0.45, 0.25, 1)
        c.line(0.2, 0.5, 0.45, 0.75, 1)
    elif direction == 'right':
        c.line(0.2, 0.5, 0.8, 0.5, 1)
        c.line(0.8, 0.5, 0.55, 0.25, 1)
        c.line(0.8, 0.5, 0.55, 0.75, 1)
    else:
        c.line(0.5, 0.2, 0.5, 0.8, 1)
        c.line(0.5, 0.2, 0.25, 0.45, 1)
        c.line(0.5, 0.2, 0.75, 0.45, 1)


def hollow_arrow(c, direction):
    n = c.n
    solid = Cell(n)
    tri(solid, direction, 0.5, 0.5, 0.39, 0.45)
    inner = Cell(n)
    # The outline: a pixel of the triangle with a neighbour outside it.
    for y in range(n):
        for x in range(n):
            if not solid.px[y][x]:
                continue
            edge = any(not (0 <= x + dx < n and 0 <= y + dy < n and solid.px[y + dy][x + dx])
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if edge:
                c.px[y][x] = True
    del inner


def glyph(i, n):
    c = Cell(n)
    if i == 0:
        tri(c, 'down', 0.5, 0.5, 0.28, 0.3)
    elif i == 1:
        tri(c, 'right', 0.5, 0.5, 0.28, 0.3)
    elif i == 2:  # check mark
        c.line(0.17, 0.5, 0.4, 0.72, 1.6)
        c.line(0.4, 0.72, 0.83, 0.25, 1.6)
    elif i == 3:  # minimise bar
        c.rect(0.12, 0.72, 0.78, 0.88)
    elif i == 4:  # restore: two overlapping windows
        c.frame(0.33, 0.0, 1.0, 0.67, top=2)
        for y in range(int(round(0.33 * n)), n):
            for x in range(0, int(round(0.67 * n))):
                c.px[y][x] = False
        c.frame(0.0, 0.33, 0.67, 1.0, top=2)
    elif i == 5:  # close cross
        c.line(0.15, 0.15, 0.85, 0.85, 1.5)
        c.line(0.85, 0.15, 0.15, 0.85, 1.5)
    elif i == 6:  # maximise box
        c.frame(0.0, 0.0, 1.0, 1.0, top=2)
    elif i == 7:
        tri(c, 'up', 0.5, 0.5, 0.28, 0.3)
    elif i == 8:  # double chevron down
        chevron(c, 'down', 0.5, 0.32, 0.22, 1)
        chevron(c, 'down', 0.5, 0.65, 0.22, 1)
    elif i == 9:
        tri(c, 'left', 0.5, 0.5, 0.28, 0.3)
    elif i == 10:  # small cross
        c.line(0.28, 0.28, 0.72, 0.72, 1.2)
        c.line(0.72, 0.28, 0.28, 0.72, 1.2)
    elif i == 11:  # double chevron right
        chevron(c, 'right', 0.32, 0.5, 0.22, 1)
        chevron(c, 'right', 0.65, 0.5, 0.22, 1)
    elif i == 12:  # filled dot
        c.disc(0.5, 0.5, 0.24)
    elif i == 13:
        tri(c, 'down', 0.5, 0.5, 0.4, 0.42)
    elif i == 14:
        tri(c, 'right', 0.5, 0.5, 0.4, 0.42)
    elif i == 15:  # pin lying (unpinned): head on the right, needle to the left
        c.frame(0.45, 0.12, 0.9, 0.78)
        c.rect(0.45, 0.56, 0.9, 0.68)
        c.line(0.34, 0.12, 0.34, 0.78, 1)
        c.line(0.0, 0.45, 0.34, 0.45, 1)
    elif i == 16:  # pin standing (pinned): head on top, needle down
        c.frame(0.22, 0.1, 0.88, 0.55)
        c.rect(0.56, 0.1, 0.68, 0.55)
        c.line(0.12, 0.66, 0.88, 0.66, 1)
        c.line(0.55, 0.66, 0.55, 1.0, 1)
    elif i == 17:
        tri(c, 'left', 0.5, 0.5, 0.4, 0.42)
    elif i == 18:  # arrow left with bar (first)
        c.rect(0.17, 0.17, 0.28, 0.83)
        tri(c, 'left', 0.6, 0.5, 0.34, 0.38)
    elif i == 19:  # arrow right with bar (last)
        tri(c, 'right', 0.4, 0.5, 0.34, 0.38)
        c.rect(0.72, 0.17, 0.83, 0.83)
    elif i == 20:
        tri(c, 'right', 0.5, 0.5, 0.45, 0.5)
    elif i == 21:
        tri(c, 'left', 0.5, 0.5, 0.45, 0.5)
    elif i == 22:
        hollow_arrow(c, 'right')
    elif i == 23:
        hollow_arrow(c, 'left')
    elif i == 24:
        tri(c, 'up', 0.5, 0.5, 0.4, 0.42)
    elif i == 25:  # small arrow left with bar
        c.rect(0.22, 0.28, 0.33, 0.72)
        tri(c, 'left', 0.56, 0.5, 0.24, 0.28)
    elif i == 26:  # small arrow right with bar
        tri(c, 'right', 0.44, 0.5, 0.24, 0.28)
        c.rect(0.67, 0.28, 0.78, 0.72)
    elif i == 27:  # wide arrow left
        tri(c, 'left', 0.3, 0.5, 0.4, 0.4)
        c.rect(0.45, 0.39, 0.95, 0.61)
    elif i == 28:  # wide arrow right
        c.rect(0.05, 0.39, 0.55, 0.61)
        tri(c, 'right', 0.7, 0.5, 0.4, 0.4)
    elif i == 29:  # arrow down under a bar
        c.rect(0.17, 0.2, 0.83, 0.3)
        tri(c, 'down', 0.5, 0.6, 0.3, 0.32)
    elif i == 30:  # bar and small arrow right
        c.rect(0.12, 0.2, 0.22, 0.8)
        tri(c, 'right', 0.55, 0.5, 0.28, 0.3)
    elif i == 31:  # two small arrows right
        tri(c, 'right', 0.33, 0.5, 0.25, 0.26)
        tri(c, 'right', 0.67, 0.5, 0.25, 0.26)
    elif i == 32:  # small arrows up and down
        tri(c, 'up', 0.5, 0.28, 0.26, 0.26)
        tri(c, 'down', 0.5, 0.72, 0.26, 0.26)
    elif i == 33:  # large arrow down under a bar
        c.rect(0.1, 0.12, 0.9, 0.24)
        tri(c, 'down', 0.5, 0.6, 0.4, 0.42)
    elif i == 34:  # bold cross
        c.line(0.18, 0.18, 0.82, 0.82, 2.2)
        c.line(0.82, 0.18, 0.18, 0.82, 2.2)
    elif i == 35:  # size grip corner: a triangle of square dots in the lower right
        # Placed on whole pixels, so that every dot has the same size: d x d
        # dots one step apart, a margin of n / 9 from the corner.
        d = max(1, int(n / 9 + 0.5))
        step = int(n / 3 + 0.5)
        first = n - max(1, n // 9) - d
        for ky in range(3):
            for kx in range(3 - ky):
                x0, y0 = first - kx * step, first - ky * step
                for y in range(y0, y0 + d):
                    for x in range(x0, x0 + d):
                        c.px[y][x] = True
    elif i == 36:
        chevron(c, 'up', 0.5, 0.5, 0.3, 1.5)
    elif i == 37:
        chevron(c, 'down', 0.5, 0.5, 0.3, 1.5)
    elif i == 38:
        line_arrow(c, 'left')
    elif i == 39:
        line_arrow(c, 'right')
    elif i == 40:
        line_arrow(c, 'up')
    return c


def strip_pixels(n, count):
    rows = [[MAGENTA] * (n * count) for _ in range(n)]
    for i in range(count):
        c = glyph(i, n)
        for y in range(n):
            for x in range(n):
                if c.px[y][x]:
                    rows[y][i * n + x] = BLACK
    return rows


def write_png(path, rows, scale):
    """A magnified preview for looking at the artwork."""
    big = [[p for p in row for _ in range(scale)] for row in rows for _ in range(scale)]
    with open(path, 'wb') as f:
        f.write(png_bytes(big))


STRIPS = [  # resource id, glyph size, glyph count, bits per pixel
    (16129, 9, 41, 4),
    (17080, 9, 36, 24),
    (17304, 11, 36, 24),
    (17305, 13, 36, 24),
    (17308, 18, 36, 24),
]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, 'resources', 'qel')
    preview = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == '--preview' else None
    for rid, n, count, bpp in STRIPS:
        rows = strip_pixels(n, count)
        write_bmp(os.path.join(out, 'menuimages_%d.bmp' % rid), rows, bpp)
        if preview:
            write_png(os.path.join(preview, 'menuimages_%d.png' % rid), rows, 6 if n < 13 else 4)


if __name__ == '__main__':
    main()
