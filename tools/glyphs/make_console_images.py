#!/usr/bin/env python3
"""Draws the console's images and writes them into resources/varnhold/: the
application icon (a shield), the icon of the port list rows (a plug socket),
the banner of the main dialog and the five page button images (PNG with
alpha: a traffic graph, a shield, a link, a list and a question mark). Every
picture comes from one unit description sampled 4 x 4 points per pixel (the
renderer of make_icons.py). Run from the repository root:
  python3 tools/glyphs/make_console_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from imagefiles import bmp_bytes, png_bytes  # noqa: E402
from make_icons import ico, render  # noqa: E402

BLUE = (38, 110, 200, 255)
DARK = (40, 56, 86, 255)
WHITE = (255, 255, 255, 255)
GREEN = (46, 160, 80, 255)


def shield(u, v):
    """A blue shield with a white check mark."""
    half = 0.40 if v < 0.55 else 0.40 * math.sqrt(max(0.0, 1 - ((v - 0.55) / 0.38) ** 2))
    if not (0.08 <= v <= 0.93 and abs(u - 0.5) <= half):
        return None
    # The check mark: two strokes meeting at (0.45, 0.65).
    d1 = abs((v - 0.65) - (u - 0.45)) / math.sqrt(2)
    d2 = abs((v - 0.65) + 0.9 * (u - 0.45)) / math.sqrt(1.81)
    if (0.30 <= u <= 0.45 and d1 < 0.05) or (0.45 <= u <= 0.70 and d2 < 0.05):
        return WHITE
    if abs(u - 0.5) > half - 0.05 or v < 0.13:
        return DARK
    return BLUE


def socket(u, v):
    """A grey socket plate with two dark pins."""
    if not (0.12 <= u <= 0.88 and 0.12 <= v <= 0.88):
        return None
    if 0.44 <= v <= 0.70 and (0.30 <= u <= 0.40 or 0.60 <= u <= 0.70):
        return DARK
    if u < 0.17 or u > 0.83 or v < 0.17 or v > 0.83:
        return (96, 96, 104, 255)
    return (214, 218, 226, 255)


def graph(u, v):
    """A traffic graph: axes and a rising line."""
    if 0.12 <= u <= 0.18 and 0.10 <= v <= 0.88 or 0.12 <= u <= 0.92 and 0.82 <= v <= 0.88:
        return DARK
    pts = [(0.18, 0.70), (0.38, 0.48), (0.55, 0.60), (0.75, 0.25), (0.90, 0.32)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= u <= x1:
            y = y0 + (y1 - y0) * (u - x0) / (x1 - x0)
            if abs(v - y) < 0.05:
                return BLUE
    return None


def link(u, v):
    """Two chain links."""
    for cx, cy in ((0.38, 0.62), (0.62, 0.38)):
        du, dv = u - cx, v - cy
        a = (du + dv) / math.sqrt(2)
        b = (du - dv) / math.sqrt(2)
        r = math.sqrt((a / 0.30) ** 2 + (b / 0.15) ** 2)
        if 0.72 <= r <= 1.0:
            return GREEN
    return None


def rows(u, v):
    """A list: four rows with bullets."""
    for i in range(4):
        y = 0.20 + i * 0.19
        if y <= v <= y + 0.09:
            if 0.12 <= u <= 0.22:
                return BLUE
            if 0.30 <= u <= 0.88:
                return DARK
    return None


def question(u, v):
    """A question mark in a blue disc."""
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.44:
        return None
    arc = math.hypot(u - 0.5, v - 0.38)
    if 0.10 <= arc <= 0.18 and not (v > 0.38 and u < 0.5):
        return WHITE
    if 0.46 <= u <= 0.56 and 0.52 <= v <= 0.64 or math.hypot(u - 0.51, v - 0.76) < 0.06:
        return WHITE
    return BLUE


def banner(u, v):
    """The banner: a blue band that lightens to the right with a shield."""
    x = u * 8.5
    if 0.25 <= x <= 1.05 and 0.1 <= v <= 0.9:
        c = shield((x - 0.25) / 0.8, (v - 0.1) / 0.8)
        if c is not None:
            return c
    t = u
    return (round(28 + 120 * t), round(68 + 110 * t), round(140 + 90 * t), 255)


def render_wide(w, h, shade):
    """w x h RGBA rows of a shade over the unit square (one sample a pixel)."""
    return [[shade((x + 0.5) / w, (y + 0.5) / h) for x in range(w)] for y in range(h)]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, 'resources', 'varnhold')
    files = {
        'varnhold.ico': ico([(n, render(n, shield)) for n in (16, 32, 48)]),
        'portlist.ico': ico([(n, render(n, socket)) for n in (16, 32)]),
        'banner.bmp': bmp_bytes(render_wide(566, 72, banner)),
    }
    for name, shade in (('page_home.png', graph), ('page_port.png', shield), ('page_url.png', link),
                        ('page_iplist.png', rows), ('page_help.png', question)):
        files[name] = png_bytes(render(32, shade), 9)
    for name, data in files.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
