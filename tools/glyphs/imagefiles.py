"""The image files the glyph scripts write, from rows of pixels listed top to
bottom, each pixel an (r, g, b) or (r, g, b, a) tuple:

  bmp_bytes(rows, bits)   a bottom-up BMP: 24 bits (alpha dropped), 32 bits
                          (alpha kept) or 4 bits in the 16 colours of VGA
  write_bmp(path, rows, bits)
  png_bytes(rows, level)  an 8-bit PNG, RGB or RGBA as the pixels are
"""
import struct
import zlib

# The 16 colours of the VGA palette, the palette of the 4-bit images.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def bmp_bytes(rows, bits=24):
    """A BMP file of the rows; at 4 bits every pixel must be a VGA colour."""
    h, w = len(rows), len(rows[0])
    palette = b""
    data = bytearray()
    if bits == 4:
        palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in VGA)
        stride = ((w + 1) // 2 + 3) & ~3
        for row in reversed(rows):
            idx = [VGA.index(tuple(p[:3])) for p in row]
            if len(idx) % 2:
                idx.append(0)
            line = bytes((idx[k] << 4) | idx[k + 1] for k in range(0, len(idx), 2))
            data += line + b"\0" * (stride - len(line))
    else:
        stride = (w * bits // 8 + 3) & ~3
        for row in reversed(rows):
            line = bytearray()
            for p in row:
                line += bytes((p[2], p[1], p[0]))
                if bits == 32:
                    line.append(p[3])
            data += line + b"\0" * (stride - len(line))
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(data), 2835, 2835, 16 if bits == 4 else 0, 0)
    return header + info + palette + bytes(data)


def write_bmp(path, rows, bits=24):
    with open(path, "wb") as f:
        f.write(bmp_bytes(rows, bits))


def png_bytes(rows, level=-1):
    """A PNG file of the rows (zlib compression level `level`)."""
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)

    colour_type = 6 if len(rows[0][0]) == 4 else 2
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, level)) + chunk(b"IEND", b""))
