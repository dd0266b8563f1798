#!/usr/bin/env python3
"""Draws the print preview's toolbar strips and its page shadow and writes
them as BMP files into resources/qel/.

The toolbar strips hold eight 16 x 16 images side by side, in the order of
the toolbar resource 16960: Print (a printer), Next page (an arrow to the
right), Previous page (an arrow to the left), One page (a sheet), Zoom in (a
magnifier with a plus), Zoom out (a magnifier with a minus), Close (a cross)
and Two pages (two sheets, the image the one-page/two-pages button takes
while one page is shown).

  16960  128 x 16, 4 bits per pixel in VGA colours on silver, which the
         toolbar maps to the button face
  16957  128 x 16, 24 bits per pixel (the hot images of high-colour screens)

The page shadow 17151 holds two 42 x 41 images side by side, 32 bits per
pixel with alpha: a page frame (image 0) and the frame of the current page
(image 1). Each is a soft shadow around a transparent interior: it reaches 10
pixels to the left, 7 up, 9 to the right and 12 down of the page, which the
preview control draws into the interior.

Run from the repository root:
    python3 tools/glyphs/make_printpreview.py
"""
import os

from imagefiles import write_bmp
from make_taskspane import arrow_left, arrow_right

SILVER = (192, 192, 192)

RICH = {"ink": (60, 60, 60), "paper": (255, 255, 255), "arrow": (40, 110, 190), "glass": (150, 200, 240),
        "body": (150, 150, 150), "cross": (200, 40, 40), "sign": (0, 120, 0)}
FLAT = {"ink": (0, 0, 0), "paper": (255, 255, 255), "arrow": (0, 0, 128), "glass": (0, 255, 255),
        "body": (128, 128, 128), "cross": (255, 0, 0), "sign": (0, 128, 0)}


def sheet(u, v, c, left=0.22, right=0.78):
    """A sheet of paper with a black edge between left and right."""
    if not (left <= u <= right and 0.10 <= v <= 0.90):
        return None
    if u < left + 0.07 or u > right - 0.07 or v < 0.17 or v > 0.83:
        return c["ink"]
    if 0.30 <= v <= 0.70 and round(v * 16) % 3 == 0:
        return c["ink"]  # lines of text
    return c["paper"]


def printer(u, v, c):
    if 0.28 <= u <= 0.72 and 0.08 <= v <= 0.40:
        return c["paper"] if 0.32 <= u <= 0.68 and v >= 0.14 else c["ink"]
    if 0.08 <= u <= 0.92 and 0.40 <= v <= 0.78:
        return c["ink"] if v > 0.72 or u < 0.14 or u > 0.86 else c["body"]
    if 0.28 <= u <= 0.72 and 0.78 <= v <= 0.92:
        return c["paper"]
    return None


def one_page(u, v, c):
    return sheet(u, v, c)


def two_pages(u, v, c):
    return sheet(u, v, c, 0.04, 0.48) or sheet(u, v, c, 0.52, 0.96)


def magnifier(u, v, c, plus):
    d = ((u - 0.42) ** 2 + (v - 0.42) ** 2) ** 0.5
    if d <= 0.24:
        if abs(v - 0.42) <= 0.05 and abs(u - 0.42) <= 0.15:
            return c["sign"]
        if plus and abs(u - 0.42) <= 0.05 and abs(v - 0.42) <= 0.15:
            return c["sign"]
        return c["glass"]
    if d <= 0.32:
        return c["ink"]
    if u > 0.58 and v > 0.58 and abs(u - v) <= 0.09 and u < 0.94:
        return c["ink"]
    return None


def zoom_in(u, v, c):
    return magnifier(u, v, c, True)


def zoom_out(u, v, c):
    return magnifier(u, v, c, False)


def close(u, v, c):
    if not (0.18 <= u <= 0.82 and 0.18 <= v <= 0.82):
        return None
    if abs(u - v) <= 0.09 or abs(u + v - 1.0) <= 0.09:
        return c["cross"]
    return None


SHAPES = [printer, arrow_right, arrow_left, one_page, zoom_in, zoom_out, close, two_pages]


def toolbar_strip(colours):
    rows = []
    for y in range(16):
        row = []
        for shape in SHAPES:
            for x in range(16):
                p = shape((x + 0.5) / 16, (y + 0.5) / 16, colours)
                row.append(SILVER if p is None else p)
        rows.append(row)
    return rows


# The page shadow: the page's rectangle inside a 42 x 41 image.
SHADOW_W, SHADOW_H = 42, 41
SIDES = (10, 7, 9, 12)  # left, top, right, bottom


def shadow_pixel(x, y, current):
    left, top, right, bottom = SIDES
    inner = (left, top, SHADOW_W - right, SHADOW_H - bottom)
    if inner[0] <= x < inner[2] and inner[1] <= y < inner[3]:
        return (0, 0, 0, 0)  # the page itself: drawn by the preview
    dx = max(inner[0] - x, 0, x - inner[2] + 1)
    dy = max(inner[1] - y, 0, y - inner[3] + 1)
    # The shadow falls to the right and down: darker there.
    reach = max(dx / (right if x >= inner[2] else left), dy / (bottom if y >= inner[3] else top))
    alpha = int(round(110 * max(0.0, 1.0 - reach) ** 2))
    if current and max(dx, dy) <= 2:
        return (230, 150, 40, 255)  # the current page's orange frame
    return (0, 0, 0, alpha)


def shadow_strip():
    return [[shadow_pixel(x % SHADOW_W, y, x >= SHADOW_W) for x in range(2 * SHADOW_W)] for y in range(SHADOW_H)]


def main():
    out = os.path.join("resources", "qel")
    write_bmp(os.path.join(out, "printpreview_16960.bmp"), toolbar_strip(FLAT), 4)
    write_bmp(os.path.join(out, "printpreview_16957.bmp"), toolbar_strip(RICH), 24)
    write_bmp(os.path.join(out, "pageshadow_17151.bmp"), shadow_strip(), 32)


if __name__ == "__main__":
    main()
