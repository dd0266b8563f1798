#!/usr/bin/env python3
"""Draws the library's icons and writes them as ICO files into resources/qel/:
the icon of a user tool that runs a program (a small application window),
the icon of a user tool that opens an address (a globe), and the icon of a
ribbon colour button's other-colours entry (four colour boxes). Each icon
holds 16 x 16 and 32 x 32 images, 32 bits with alpha, drawn from one unit
description by sampling 4 x 4 points per pixel. Run from the repository root:
  python3 tools/glyphs/make_icons.py
"""
import math
import os
import struct

SIZES = (16, 32)


def render(n, shade):
    """n x n RGBA rows, top row first; shade(u, v) gives an RGBA or None."""
    rows = []
    k = 4
    for y in range(n):
        row = []
        for x in range(n):
            acc = [0, 0, 0, 0]
            for sy in range(k):
                for sx in range(k):
                    u = (x + (sx + 0.5) / k) / n
                    v = (y + (sy + 0.5) / k) / n
                    c = shade(u, v)
                    if c is None:
                        continue
                    a = c[3]
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            a = acc[3] / (k * k)
            if acc[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(a)))
        rows.append(row)
    return rows


def program(u, v):
    """An application window: dark frame, blue title bar, white client."""
    if not (0.06 <= u <= 0.94 and 0.12 <= v <= 0.88):
        return None
    edge = 0.06
    if u < 0.06 + edge or u > 0.94 - edge or v < 0.12 + edge * 0.6 or v > 0.88 - edge:
        return (64, 64, 72, 255)
    if v < 0.34:
        return (38, 110, 200, 255)
    return (250, 250, 250, 255)


def globe(u, v):
    """A globe: blue disc with white meridian and parallels."""
    cx = cy = 0.5
    r = 0.44
    d = math.hypot(u - cx, v - cy)
    if d > r:
        return None
    if d > r - 0.06:
        return (20, 80, 160, 255)
    x = (u - cx) / r
    y = (v - cy) / r
    line = 0.07
    half = math.sqrt(max(0.0, 1 - y * y))
    if abs(x) < line or abs(y) < line or abs(abs(y) - 0.55) < line * 0.8:
        return (235, 245, 255, 255)
    if abs(abs(x) - 0.55 * half) < line * 0.9:
        return (235, 245, 255, 255)
    return (52, 140, 220, 255)


def colors(u, v):
    """Four colour boxes in a dark frame, two by two."""
    if not (0.06 <= u <= 0.94 and 0.06 <= v <= 0.94):
        return None
    if u < 0.14 or u > 0.86 or v < 0.14 or v > 0.86 or abs(u - 0.5) < 0.04 or abs(v - 0.5) < 0.04:
        return (64, 64, 72, 255)
    if v < 0.5:
        return (220, 50, 40, 255) if u < 0.5 else (60, 170, 60, 255)
    return (40, 100, 210, 255) if u < 0.5 else (245, 200, 30, 255)


def ico(images):
    """An ICO file of (n, rows) images, 32-bit BGRA with an AND mask."""
    head = struct.pack('<HHH', 0, 1, len(images))
    entries = b''
    blobs = b''
    offset = 6 + 16 * len(images)
    for n, rows in images:
        bmp = struct.pack('<IiiHHIIiiII', 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
        for row in reversed(rows):
            for r, g, b, a in row:
                bmp += bytes((b, g, r, a))
        stride = ((n + 31) // 32) * 4
        for row in reversed(rows):
            bits = bytearray(stride)
            for x, (_, _, _, a) in enumerate(row):
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            bmp += bytes(bits)
        entries += struct.pack('<BBBBHHII', n % 256, n % 256, 0, 0, 1, 32, len(bmp), offset)
        blobs += bmp
        offset += len(bmp)
    return head + entries + blobs


def main():
    out = os.path.join('resources', 'qel')
    for name, shade in (('usertool_program.ico', program), ('usertool_link.ico', globe),
                        ('more_colors.ico', colors)):
        data = ico([(n, render(n, shade)) for n in SIZES])
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
