#!/usr/bin/env python3
"""Draws the images of the library edit's browse button and search box and
writes them as BMP files into resources/qel/ (24 bits per pixel, magenta is
transparent):

  17049  browse strip, four 16 x 15 images: folder, file, calculator, eye
  17032  the same strip in flat colours (low colour, high contrast)
  17137  search image (magnifier), 16 x 16      17136  its flat variant
  17139  clear image (cross), 16 x 16           17138  its flat variant

Each image is described once in unit coordinates and rasterised by sampling
pixel centres; the flat variants use the same shapes in a few plain colours.
Run from the repository root:
    python3 tools/glyphs/make_editimages.py
"""
import os

from imagefiles import write_bmp

MAGENTA = (255, 0, 255)

RICH = {
    "ink": (64, 64, 64),
    "folder": (230, 190, 80),
    "folder_dark": (180, 135, 40),
    "paper": (250, 250, 250),
    "paper_line": (120, 140, 170),
    "calc": (90, 110, 140),
    "calc_key": (235, 235, 235),
    "calc_screen": (190, 220, 190),
    "eye": (60, 110, 180),
    "glass": (200, 225, 250),
    "cross": (110, 110, 110),
}
FLAT = {
    "ink": (0, 0, 0),
    "folder": (255, 255, 0),
    "folder_dark": (128, 128, 0),
    "paper": (255, 255, 255),
    "paper_line": (0, 0, 128),
    "calc": (0, 0, 128),
    "calc_key": (255, 255, 255),
    "calc_screen": (0, 128, 0),
    "eye": (0, 0, 128),
    "glass": (255, 255, 255),
    "cross": (0, 0, 0),
}


def box(u, v, l, t, r, b):
    return l <= u <= r and t <= v <= b


def outline(u, v, l, t, r, b, w):
    return box(u, v, l, t, r, b) and not box(u, v, l + w, t + w, r - w, b - w)


def folder(u, v, c):
    if box(u, v, 0.08, 0.22, 0.45, 0.34):
        return c["folder_dark"]
    if outline(u, v, 0.06, 0.3, 0.94, 0.85, 0.07):
        return c["folder_dark"]
    if box(u, v, 0.06, 0.3, 0.94, 0.85):
        return c["folder"]
    return None


def file_(u, v, c):
    if outline(u, v, 0.2, 0.06, 0.8, 0.94, 0.07):
        return c["ink"]
    if box(u, v, 0.2, 0.06, 0.8, 0.94):
        for y in (0.3, 0.45, 0.6, 0.75):
            if abs(v - y) < 0.035 and 0.32 <= u <= 0.68:
                return c["paper_line"]
        return c["paper"]
    return None


def calculator(u, v, c):
    if outline(u, v, 0.15, 0.04, 0.85, 0.96, 0.07):
        return c["ink"]
    if box(u, v, 0.25, 0.13, 0.75, 0.32):
        return c["calc_screen"]
    if box(u, v, 0.15, 0.04, 0.85, 0.96):
        for row in range(3):
            for col in range(3):
                l = 0.25 + col * 0.18
                t = 0.42 + row * 0.18
                if box(u, v, l, t, l + 0.12, t + 0.11):
                    return c["calc_key"]
        return c["calc"]
    return None


def eye(u, v, c):
    # Two arcs meeting at the corners, a pupil in the middle.
    du, dv = u - 0.5, v - 0.5
    if du * du + dv * dv <= 0.1 ** 2:
        return c["eye"]
    lens = (du / 0.46) ** 2 + (dv / 0.3) ** 2
    if 0.75 <= lens <= 1.0:
        return c["ink"]
    return None


def magnifier(u, v, c):
    du, dv = u - 0.42, v - 0.42
    d = du * du + dv * dv
    if 0.2 ** 2 <= d <= 0.3 ** 2:
        return c["ink"]
    if d < 0.2 ** 2:
        return c["glass"]
    # The handle runs down and right from the lens.
    s = (u + v) / 2
    if 0.66 <= s <= 0.9 and abs(u - v) <= 0.12:
        return c["ink"]
    return None


def cross(u, v, c):
    if 0.2 <= u <= 0.8 and 0.2 <= v <= 0.8 and (abs(u - v) <= 0.08 or abs(u + v - 1.0) <= 0.08):
        return c["cross"]
    return None


def draw(width, height, shapes, colours):
    """One strip: each shape in a cell of `width` x `height`."""
    rows = []
    for y in range(height):
        row = []
        for shape in shapes:
            for x in range(width):
                u, v = (x + 0.5) / width, (y + 0.5) / height
                p = shape(u, v, colours)
                row.append(p if p is not None else MAGENTA)
        rows.append(row)
    return rows


def main():
    out = os.path.join("resources", "qel")
    strip = (folder, file_, calculator, eye)
    write_bmp(os.path.join(out, "editbrowse_17049.bmp"), draw(16, 15, strip, RICH))
    write_bmp(os.path.join(out, "editbrowse_17032.bmp"), draw(16, 15, strip, FLAT))
    write_bmp(os.path.join(out, "editsearch_17137.bmp"), draw(16, 16, (magnifier,), RICH))
    write_bmp(os.path.join(out, "editsearch_17136.bmp"), draw(16, 16, (magnifier,), FLAT))
    write_bmp(os.path.join(out, "editclear_17139.bmp"), draw(16, 16, (cross,), RICH))
    write_bmp(os.path.join(out, "editclear_17138.bmp"), draw(16, 16, (cross,), FLAT))


if __name__ == "__main__":
    main()
