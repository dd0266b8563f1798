#!/usr/bin/env python3
"""Draws the toolbar strips of the library gallery (tools/gallery) and writes
them as 24-bit BMP files beside its resource script. The background is the
classic button face RGB(192,192,192), which the toolbar takes as transparent;
the outlines are a middle grey that shows on the light and the dark looks' bars:

  gallery_standard.bmp  New, Open, Save, Print
  gallery_edit.bmp      Cut, Copy, Paste, Undo, Redo, Find
  gallery_small.bmp     the ten images in one strip, for the ribbon page
  gallery_large.bmp     the ten images at twice the size, for the large
                        buttons of the ribbon page

Each image is 16 x 15 pixels (32 x 30 in the large strip). Run from the repository root:
    python3 tools/glyphs/make_gallery.py
"""
import os

from imagefiles import write_bmp

W, H = 16, 15
FACE = (192, 192, 192)
INK = (110, 110, 118)
PAPER = (252, 252, 252)
FOLDER = (232, 184, 60)
DISK = (40, 90, 170)
LABEL = (235, 235, 235)
BLADE = (130, 130, 136)
HANDLE = (200, 50, 50)
BOARD = (170, 120, 60)
ARROW = (40, 110, 190)
GLASS = (120, 180, 230)


class Image:
    def __init__(self):
        self.rows = [[FACE] * W for _ in range(H)]

    def put(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            self.rows[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def box(self, x0, y0, x1, y1, inside, border=INK):
        self.fill(x0, y0, x1, y1, inside)
        self.frame(x0, y0, x1, y1, border)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.put(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def ring(self, cx, cy, r, c):
        for y in range(H):
            for x in range(W):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if r - 0.6 <= d <= r + 0.4:
                    self.put(x, y, c)


def page(img, x0, y0, x1, y1):
    img.box(x0, y0, x1, y1, PAPER)
    # the folded corner
    img.line(x1 - 3, y0, x1, y0 + 3, INK)
    for k in range(3):
        img.line(x1 - 2 + k, y0, x1, y0 + 2 - k, FACE)
    img.line(x1 - 3, y0, x1 - 3, y0 + 3, INK)
    img.line(x1 - 3, y0 + 3, x1, y0 + 3, INK)


def new():
    img = Image()
    page(img, 3, 1, 12, 13)
    return img


def open_():
    img = Image()
    img.box(1, 4, 13, 13, FOLDER)
    img.box(1, 2, 6, 4, FOLDER)
    img.line(3, 7, 15, 7, INK)
    img.line(3, 7, 1, 13, INK)
    img.line(15, 7, 13, 13, INK)
    return img


def save():
    img = Image()
    img.box(1, 1, 14, 14, DISK)
    img.box(4, 1, 11, 6, LABEL)
    img.fill(9, 2, 10, 5, DISK)
    img.box(3, 9, 12, 14, LABEL)
    return img


def print_():
    img = Image()
    img.box(4, 1, 11, 6, PAPER)
    img.box(1, 6, 14, 11, (150, 150, 150))
    img.put(12, 8, (40, 160, 60))
    img.box(4, 10, 11, 14, PAPER)
    return img


def cut():
    img = Image()
    img.line(4, 1, 10, 9, BLADE)
    img.line(11, 1, 5, 9, BLADE)
    img.ring(4, 11, 2, HANDLE)
    img.ring(11, 11, 2, HANDLE)
    return img


def copy():
    img = Image()
    page(img, 1, 1, 9, 10)
    page(img, 6, 4, 14, 14)
    return img


def paste():
    img = Image()
    img.box(1, 2, 12, 14, BOARD)
    img.box(4, 1, 9, 3, (150, 150, 150))
    page(img, 6, 6, 14, 14)
    return img


def arrow(mirror):
    img = Image()
    pts = []
    # a hook: along the top to the right, then down
    for x in range(4, 12):
        pts.append((x, 5))
    for y in range(6, 12):
        pts.append((12, y))
    for (x, y) in pts:
        for d in (0, 1):
            img.put(x, y + d, ARROW)
    # the head at the left end
    for k in range(4):
        img.line(4 - k, 5 - k, 4 - k, 6 + k, ARROW)
    if mirror:
        img.rows = [list(reversed(r)) for r in img.rows]
    return img


def find():
    img = Image()
    img.ring(6, 6, 4, INK)
    for y in range(3, 10):
        for x in range(3, 10):
            if (x - 6) ** 2 + (y - 6) ** 2 <= 9:
                img.put(x, y, GLASS)
    for d in (0, 1):
        img.line(9 + d, 10, 13 + d, 14, INK)
    return img


def strip(images):
    return [sum((img.rows[y] for img in images), []) for y in range(H)]


def doubled(rows):
    out = []
    for r in rows:
        wide = [c for c in r for _ in (0, 1)]
        out.append(wide)
        out.append(list(wide))
    return out


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gallery")
    write_bmp(os.path.join(here, "gallery_standard.bmp"), strip([new(), open_(), save(), print_()]))
    write_bmp(os.path.join(here, "gallery_edit.bmp"),
              strip([cut(), copy(), paste(), arrow(False), arrow(True), find()]))
    everything = [new(), open_(), save(), print_(), cut(), copy(), paste(), arrow(False), arrow(True), find()]
    write_bmp(os.path.join(here, "gallery_small.bmp"), strip(everything))
    write_bmp(os.path.join(here, "gallery_large.bmp"), doubled(strip(everything)))


if __name__ == "__main__":
    main()
