#!/usr/bin/env python3
"""Draws the image of the colour dialog's pick button and writes it as a BMP
into resources/qel/: a 16 x 16 pipette, dark grey on a light grey (192, 192,
192) background. Run from the repository root:
  python3 tools/glyphs/make_colorpick.py
"""
import os
import struct

N = 16


def pixel(x, y):
    d = x - 1 - (14 - y)
    along = x - 1 + (14 - y)
    if 0 <= along <= 16 and abs(d) <= 0:
        return (64, 64, 64)
    if 16 < along <= 24 and abs(d) <= 2:
        return (32, 32, 32)
    return (192, 192, 192)


def bmp_bytes():
    rows = []
    for y in reversed(range(N)):
        row = b"".join(struct.pack("<BBB", *reversed(pixel(x, y))) for x in range(N))
        rows.append(row)  # 48 bytes: already a multiple of 4
    data = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, N, N, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + data


def main():
    path = os.path.join("resources", "qel", "colorpick_17046.bmp")
    with open(path, "wb") as f:
        f.write(bmp_bytes())


if __name__ == "__main__":
    main()
