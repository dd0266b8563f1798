#!/usr/bin/env python3
"""Draws the font-type images of the library's font combo box and writes them
as BMP files into resources/qel/: five 16 x 15 images side by side, in the
order of the font descriptor's image index:

  0 device font (a printer)        1 TrueType (two T)
  2 PostScript OpenType (red O)    3 TrueType OpenType (green O)
  4 Type 1 (a blue 1)

  17294  32 bits per pixel, alpha 0 around the glyphs (high colour)
  17000  24 bits per pixel on white, white being transparent (low colour)

Run from the repository root:
    python3 tools/glyphs/make_fonttypes.py
"""
import os

from imagefiles import write_bmp

ART = [
    # device: a printer
    [
        "                ",
        "    ########    ",
        "    #......#    ",
        "    #......#    ",
        "  ############  ",
        "  #::::::::::#  ",
        "  #::::::::oo#  ",
        "  #::::::::::#  ",
        "  ############  ",
        "    #......#    ",
        "    #......#    ",
        "    ########    ",
        "                ",
        "                ",
        "                ",
    ],
    # TrueType: a grey T behind a black one
    [
        "                ",
        " ::::::::       ",
        " ::::::::       ",
        "    ::          ",
        "    :: ######## ",
        "    :: ######## ",
        "    ::    ##    ",
        "    ::    ##    ",
        "          ##    ",
        "          ##    ",
        "          ##    ",
        "          ##    ",
        "          ##    ",
        "                ",
        "                ",
    ],
    # PostScript OpenType: a red O
    [
        "                ",
        "     rrrrrr     ",
        "   rrrrrrrrrr   ",
        "  rrrr    rrrr  ",
        "  rrr      rrr  ",
        " rrr        rrr ",
        " rrr        rrr ",
        " rrr        rrr ",
        " rrr        rrr ",
        "  rrr      rrr  ",
        "  rrrr    rrrr  ",
        "   rrrrrrrrrr   ",
        "     rrrrrr     ",
        "                ",
        "                ",
    ],
    # TrueType OpenType: a green O
    [
        "                ",
        "     gggggg     ",
        "   gggggggggg   ",
        "  gggg    gggg  ",
        "  ggg      ggg  ",
        " ggg        ggg ",
        " ggg        ggg ",
        " ggg        ggg ",
        " ggg        ggg ",
        "  ggg      ggg  ",
        "  gggg    gggg  ",
        "   gggggggggg   ",
        "     gggggg     ",
        "                ",
        "                ",
    ],
    # Type 1: a blue 1
    [
        "                ",
        "       bb       ",
        "      bbb       ",
        "     bbbb       ",
        "    bb bb       ",
        "       bb       ",
        "       bb       ",
        "       bb       ",
        "       bb       ",
        "       bb       ",
        "       bb       ",
        "    bbbbbbbb    ",
        "    bbbbbbbb    ",
        "                ",
        "                ",
    ],
]

COLOURS = {
    "#": (0, 0, 0),
    ":": (128, 128, 128),
    ".": (240, 240, 240),
    "o": (0, 160, 0),
    "r": (200, 30, 30),
    "g": (30, 140, 60),
    "b": (30, 80, 190),
}


def rows():
    out = []
    for y in range(15):
        row = []
        for image in ART:
            assert len(image) == 15 and all(len(line) == 16 for line in image)
            row.extend(COLOURS.get(ch) for ch in image[y])
        out.append(row)
    return out


def main():
    out = os.path.join("resources", "qel")
    pixels = rows()
    # Transparent where no colour is given: clear at 32 bits, white at 24.
    write_bmp(os.path.join(out, "fonttypes_17294.bmp"),
              [[(0, 0, 0, 0) if p is None else p + (255,) for p in row] for row in pixels], 32)
    write_bmp(os.path.join(out, "fonttypes_17000.bmp"),
              [[(255, 255, 255) if p is None else p for p in row] for row in pixels], 24)


if __name__ == "__main__":
    main()
