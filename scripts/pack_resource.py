#!/usr/bin/env python3
"""Packs a file the program carries: "ZEBZ", the unpacked size (4 bytes,
least significant first), then the zlib stream of the bytes (level 9).

    pack_resource.py [--bitmap] INPUT OUTPUT

With --bitmap the input is a BMP file and what is packed is the bitmap as a
bitmap resource holds it: the file without its 14-byte file header.
"""
import struct
import sys
import zlib


def pack(data):
    """The packed form of the bytes."""
    return b"ZEBZ" + struct.pack("<I", len(data)) + zlib.compress(data, 9)


def main():
    arguments = sys.argv[1:]
    bitmap = arguments[0] == "--bitmap"
    source, target = arguments[-2], arguments[-1]
    with open(source, "rb") as f:
        data = f.read()
    if bitmap:
        if not data.startswith(b"BM"):
            sys.exit(source + " is not a BMP file")
        data = data[14:]
    with open(target, "wb") as f:
        f.write(pack(data))


if __name__ == "__main__":
    main()
