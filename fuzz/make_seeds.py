#!/usr/bin/env python3
"""Writes the seeds of the strip_records and decimate_level fuzz targets."""
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def write(target, name, data):
    os.makedirs(os.path.join(here, target), exist_ok=True)
    with open(os.path.join(here, target, name), "wb") as f:
        f.write(data)


# strip_records: a shape byte (0 as it stands, 1 repeated, 2 padded with zeros), then records
# of 64 bytes: number at byte 24, name at byte 56.
def record(name, number):
    return b"\xee" * 24 + struct.pack("<i", number) + b"\xee" * 28 + name.ljust(8, b"\0")


write("strip_records", "cut.bin", b"\0" + record(b"trooa1", 5) * 3)
write("strip_records", "repeated_sprite_and_texture.bin",
      b"\1" + record(b"trooa1", 5) + record(b"TROOA1", 3))
write("strip_records", "collisions_and_refusals.bin", b"\2" + b"".join([
    record(b"possa1", 7), record(b"possa1", 8), record(b"possa1", 7), record(b"door1", 2),
    record(b"flat", 0), record(b"a\\b", 9), record(b"c/d", 9), record(b"possa1_0", 4)]))
write("strip_records", "latin1_names.bin", b"\2" + b"".join([
    record(b"\xe9\xff\xb5", 1), record(b"*a b\0c", 2), record(b"\0\0\0\0\0\0\0\0", 3)]))

# decimate_level: shape bits (1, 2, 4: source height, width, height given as four bytes, else
# one byte for -1 to 70; 8: a source length of three bytes, else the needed length plus a
# byte's -2 to 2), the sizes, the factor byte (2 to 129 wraps), then the length choice.
def small(value):
    return bytes([value + 1])


write("decimate_level", "exact.bin", b"\0" + small(16) + small(8) + small(8) + b"\0\2")
write("decimate_level", "one_short.bin", b"\0" + small(16) + small(8) + small(8) + b"\0\1")
write("decimate_level", "drifting_columns.bin", b"\0" + small(32) + small(4) + small(6) + b"\2\3")
write("decimate_level", "height_below_one.bin", b"\0" + small(-1) + small(8) + small(8) + b"\0\2")
write("decimate_level", "huge_sizes.bin",
      b"\7" + b"\x7f\xff\xff\xff" * 2 + b"\x00\x01\x00\x00" + b"\x7e" + b"\x03\xff\xff")
write("decimate_level", "free_length.bin", b"\x08" + small(16) + small(4) + small(4) + b"\6\0\4\0")

# png_to_indexed and png_shrink: the PNG files of png_decode as they are, and its builder
# inputs behind the byte that chooses interlacing.
decode = os.path.join(here, "png_decode")
for target in ("png_to_indexed", "png_shrink"):
    for name in sorted(os.listdir(decode)):
        with open(os.path.join(decode, name), "rb") as f:
            data = f.read()
        if name.startswith("built_"):
            write(target, name, bytes([len(name) % 2]) + data)
        else:
            write(target, name, data)
