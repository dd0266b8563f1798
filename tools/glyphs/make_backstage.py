#!/usr/bin/env python3
"""Draws the images of the backstage view's print page and writes them as BMP
files into resources/qel/, 32 bits per pixel with alpha, each image 32 x 32:

  17149  the Print button: a printer with a sheet coming out (one image)
  17150  the collation list: collated sets (1 2 3 over 1 2 3) and uncollated
         piles (1 1 over 2 2), two images
  17152  the orientation list: a portrait sheet and a landscape sheet
  17153  the page range list: all pages (a stack of sheets), the selection
         (a sheet with a marked block), the current page (one sheet with a
         dot) and a custom range (sheets with a bracket), four images
  17154  the paper list: a plain sheet (any other paper), then letter,
         tabloid, legal, executive, A3, A4 and A5, each a sheet in its
         proportions with a mark of its own, eight images

Run from the repository root:
    python3 tools/glyphs/make_backstage.py
"""
import os

from imagefiles import write_bmp

SIZE = 32
INK = (64, 64, 64, 255)
PAPER = (255, 255, 255, 255)
BODY = (150, 150, 150, 255)
ACCENT = (43, 87, 154, 255)
MARK = (217, 83, 25, 255)
CLEAR = (0, 0, 0, 0)


def canvas():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def rect(img, x0, y0, x1, y1, fill, edge=INK):
    """A box from (x0, y0) to (x1, y1) inclusive with a one-pixel edge."""
    for y in range(max(0, y0), min(SIZE, y1 + 1)):
        for x in range(max(0, x0), min(SIZE, x1 + 1)):
            on_edge = x in (x0, x1) or y in (y0, y1)
            img[y][x] = edge if on_edge and edge is not None else fill


def lines(img, x0, y0, x1, y1, step=3, colour=BODY):
    """Lines of text inside a box."""
    for y in range(y0, y1 + 1, step):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def sheet(img, x0, y0, x1, y1, text=True):
    rect(img, x0, y0, x1, y1, PAPER)
    if text and x1 - x0 > 6 and y1 - y0 > 6:
        lines(img, x0 + 3, y0 + 4, x1 - 3, y1 - 3)


def digit_bar(img, x, y, n, colour):
    """n short vertical strokes: a page number drawn as tally marks."""
    for k in range(n):
        for dy in range(5):
            img[y + dy][x + 2 * k] = colour


def print_button():
    img = canvas()
    rect(img, 9, 2, 22, 12, PAPER)
    lines(img, 12, 5, 19, 10)
    rect(img, 2, 12, 29, 24, BODY)
    for x in range(5, 9):
        img[15][x] = ACCENT
    rect(img, 8, 20, 23, 30, PAPER)
    lines(img, 11, 23, 20, 28)
    return img


def collation(collated):
    img = canvas()
    for set_index in range(3):
        x = 1 + set_index * 10
        for k in range(2):
            y = 2 + k * 15
            n = (k + 1) if collated else (set_index + 1)
            sheet(img, x, y, x + 9, y + 12, text=False)
            digit_bar(img, x + 3, y + 4, n, ACCENT if collated else MARK)
    return img


def orientation(landscape):
    img = canvas()
    if landscape:
        sheet(img, 2, 7, 29, 25)
    else:
        sheet(img, 7, 2, 25, 29)
    return img


def page_range(kind):
    img = canvas()
    if kind == 0:  # all pages
        sheet(img, 10, 2, 28, 24, text=False)
        sheet(img, 7, 4, 25, 27, text=False)
        sheet(img, 4, 6, 22, 29)
    elif kind == 1:  # the selection
        sheet(img, 6, 2, 26, 29)
        rect(img, 9, 10, 23, 18, ACCENT, MARK)
    elif kind == 2:  # the current page
        sheet(img, 6, 2, 26, 29)
        rect(img, 13, 12, 19, 18, MARK, MARK)
    else:  # a custom range
        sheet(img, 2, 4, 15, 27)
        sheet(img, 16, 4, 29, 27)
        for y in range(2, 30):
            img[y][15] = ACCENT
            img[y][16] = ACCENT
    return img


# Sheets in their proportions (width, height in pixels of a 28-pixel box)
# and a mark of each: any other paper, letter, tabloid, legal, executive,
# A3, A4, A5.
PAPERS = [(20, 26, None), (21, 27, 1), (18, 28, 2), (17, 28, 3), (18, 26, 4), (20, 28, 5), (20, 28, 6), (14, 20, 7)]


def paper(index):
    img = canvas()
    w, h, mark = PAPERS[index]
    x0 = (SIZE - w) // 2
    y0 = (SIZE - h) // 2
    sheet(img, x0, y0, x0 + w - 1, y0 + h - 1, text=mark is None)
    if mark is not None:
        digit_bar(img, x0 + 3, y0 + 4, mark, ACCENT if index < 5 else MARK)
    return img


def strip(images):
    return [sum((img[y] for img in images), []) for y in range(SIZE)]


def main():
    out = os.path.join("resources", "qel")
    write_bmp(os.path.join(out, "backstage_print_17149.bmp"), print_button(), 32)
    write_bmp(os.path.join(out, "backstage_collate_17150.bmp"), strip([collation(True), collation(False)]), 32)
    write_bmp(os.path.join(out, "backstage_orientation_17152.bmp"),
              strip([orientation(False), orientation(True)]), 32)
    write_bmp(os.path.join(out, "backstage_pagerange_17153.bmp"), strip([page_range(k) for k in range(4)]), 32)
    write_bmp(os.path.join(out, "backstage_paper_17154.bmp"), strip([paper(k) for k in range(8)]), 32)


if __name__ == "__main__":
    main()
