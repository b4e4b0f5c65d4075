#!/usr/bin/env python3
"""Writes the PNG seeds of the png_decode fuzz target: one small picture of each colour type,
low and high bit depths, a palette with transparency and an interlaced one."""
import os
import struct
import zlib

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "png_decode")


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


# Adam7: start column, start row, column step, row step of the seven passes.
PASSES = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
          (0, 1, 1, 2)]


def interlaced(rows, pixel_bytes):
    out = []
    for x0, y0, dx, dy in PASSES:
        for row in rows[y0::dy]:
            pixels = [row[x:x + pixel_bytes] for x in range(0, len(row), pixel_bytes)]
            if pixels[x0::dx]:
                out.append(b"".join(pixels[x0::dx]))
    return out


def png(name, width, height, depth, colour, rows, interlace=0, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    if interlace:
        rows = interlaced(rows, len(rows[0]) // width)
    data = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    with open(os.path.join(here, name), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", data) +
                chunk(b"IEND", b""))


os.makedirs(here, exist_ok=True)
png("grey1.png", 3, 2, 1, 0, [b"\xa0", b"\x40"])
png("palette4_trns.png", 4, 2, 4, 3, [b"\x01\x23", b"\x32\x10"],
    extra=chunk(b"PLTE", bytes(range(12))) + chunk(b"tRNS", b"\x00\x80"))
png("rgb16_interlaced.png", 3, 3, 16, 2, [bytes(range(i, i + 18)) for i in range(3)], interlace=1)
png("grey_alpha.png", 2, 2, 8, 4, [b"\x10\xff\x20\x00", b"\x30\x80\x40\x01"])
png("rgba8.png", 2, 1, 8, 6, [b"\x01\x02\x03\x04\xfb\xfc\xfd\xfe"])
png("grey_trns.png", 2, 1, 8, 0, [b"\x05\x06"], extra=chunk(b"tRNS", b"\x00\x05"))
