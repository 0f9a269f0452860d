#!/usr/bin/env python3
"""Packs a file the program carries: "ZEBZ", the unpacked size (4 bytes,
least significant first), then the zlib stream of the bytes (level 9).

    pack_resource.py INPUT OUTPUT
"""
import struct
import sys
import zlib


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, "rb") as f:
        data = f.read()
    with open(target, "wb") as f:
        f.write(b"ZEBZ" + struct.pack("<I", len(data)) + zlib.compress(data, 9))


if __name__ == "__main__":
    main()
