#!/usr/bin/env python3
"""Draws the smart-docking marker images of the library and writes them as BMP
files into resources/qel/ (magenta, 0xFF00FF, is transparent):

  plain markers, 24 bits per pixel (left and right 31 x 29, top and bottom
  29 x 31, centre 25 x 26):
    17033 top   17034 bottom   17035 left   17036 centre   17037 right
  alpha markers with separate highlight images, 32 bits:
    17125..17129 top, bottom, left, centre, right; 17130..17134 highlighted;
    17135 the central group's background, 110 x 110
  outlined alpha markers, 32 bits:
    17141..17145 top, bottom, left, centre, right; 17146 background, 114 x 114
  opacity markers, 32 bits, with a 3-pixel glow that the central group crops:
    17288..17292 top, bottom, left, centre, right; 17293 background, 114 x 114

A side marker is a rounded tile with an arrow pointing at its edge; the centre
marker is a tile with a small window in it. The 32-bit images are opaque
(alpha 255) except where they are magenta: the markers cut that colour out.
Run from the repository root:
    python3 tools/glyphs/make_smartdocking.py
"""
import os

from imagefiles import write_bmp

MAGENTA = (255, 0, 255)

PLAIN = {"edge": (65, 112, 202), "fill": (226, 234, 248), "arrow": (47, 103, 190), "window": (255, 255, 255)}
ALPHA = {"edge": (60, 90, 150), "fill": (240, 244, 252), "arrow": (60, 120, 210), "window": (255, 255, 255)}
HOT = {"edge": (40, 70, 140), "fill": (255, 232, 166), "arrow": (40, 90, 180), "window": (255, 255, 255)}
OUTLINED = {"edge": (99, 104, 113), "fill": (250, 250, 250), "arrow": (0, 122, 204), "window": (255, 255, 255)}
OPACITY = {"edge": (0, 122, 204), "fill": (255, 255, 255), "arrow": (0, 122, 204), "window": (230, 240, 250),
           "glow": (214, 232, 248)}


def in_rounded(x, y, w, h, r):
    """The pixel lies in the w x h box with corners cut at radius r."""
    if x < 0 or y < 0 or x >= w or y >= h:
        return False
    cx = r if x < r else (w - 1 - r if x > w - 1 - r else x)
    cy = r if y < r else (h - 1 - r if y > h - 1 - r else y)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 0.5


def arrow(x, y, w, h, side):
    """A triangle pointing at the side, in the middle of the tile."""
    # Work in a frame where the arrow points left.
    if side == "left":
        u, v, lu, lv = x, y, w, h
    elif side == "right":
        u, v, lu, lv = w - 1 - x, y, w, h
    elif side == "top":
        u, v, lu, lv = y, x, h, w
    else:
        u, v, lu, lv = h - 1 - y, x, h, w
    mid = (lv - 1) / 2.0
    tip = lu * 0.25
    base = lu * 0.62
    if u < tip or u > base:
        return False
    half = (u - tip) * 0.75
    return abs(v - mid) <= half


def window(x, y, w, h):
    """A small window with a title bar in the middle of the centre tile."""
    l, t, r, b = w * 0.25, h * 0.25, w * 0.75, h * 0.75
    if not (l <= x <= r and t <= y <= b):
        return None
    if x in (int(l), int(r)) or y in (int(t), int(b)) or y <= t + 2:
        return "edge"
    return "window"


def tile(w, h, side, colours, border=0):
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            ix, iy, iw, ih = x - border, y - border, w - 2 * border, h - 2 * border
            if not in_rounded(ix, iy, iw, ih, 3):
                # The border of the opacity markers is a soft glow that the
                # central group crops; elsewhere the corners are transparent.
                row.append((colours["glow"] if border else MAGENTA) + (255,))
                continue
            inner = in_rounded(ix - 1, iy - 1, iw - 2, ih - 2, 2)
            if not inner:
                row.append(colours["edge"] + (255,))
            elif side == "centre":
                part = window(ix, iy, iw, ih)
                row.append(colours[part] + (255,) if part else colours["fill"] + (255,))
            elif arrow(ix, iy, iw, ih, side):
                row.append(colours["arrow"] + (255,))
            else:
                row.append(colours["fill"] + (255,))
        rows.append(row)
    return rows


def background(n, colours):
    """The diamond backing of a central group, n x n."""
    rows = []
    mid = (n - 1) / 2.0
    for y in range(n):
        row = []
        for x in range(n):
            d = abs(x - mid) + abs(y - mid)
            if d > mid:
                row.append(MAGENTA + (255,))
            elif d > mid - 1.5:
                row.append(colours["edge"] + (255,))
            else:
                row.append(colours["fill"] + (255,))
        rows.append(row)
    return rows


SIDES = ("top", "bottom", "left", "centre", "right")


def sizes(extra):
    """Marker sizes by side, grown by extra pixels on every side."""
    base = {"top": (29, 31), "bottom": (29, 31), "left": (31, 29), "right": (31, 29), "centre": (25, 26)}
    return {s: (w + 2 * extra, h + 2 * extra) for s, (w, h) in base.items()}


def main():
    out = os.path.join("resources", "qel")

    def put(res_id, rows, bits):
        write_bmp(os.path.join(out, "smartdock_%d.bmp" % res_id), rows, bits)

    for i, side in enumerate(SIDES):
        w, h = sizes(0)[side]
        put(17033 + i, tile(w, h, side, PLAIN), 24)
    for i, side in enumerate(SIDES):
        w, h = sizes(1)[side]
        put(17125 + i, tile(w, h, side, ALPHA), 32)
        put(17130 + i, tile(w, h, side, HOT), 32)
    put(17135, background(110, ALPHA), 32)
    for i, side in enumerate(SIDES):
        w, h = sizes(1)[side]
        put(17141 + i, tile(w, h, side, OUTLINED), 32)
    put(17146, background(114, OUTLINED), 32)
    for i, side in enumerate(SIDES):
        w, h = sizes(3)[side]
        put(17288 + i, tile(w, h, side, OPACITY, border=3), 32)
    put(17293, background(114, OPACITY), 32)


if __name__ == "__main__":
    main()
