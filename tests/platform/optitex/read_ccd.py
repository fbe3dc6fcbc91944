#!/usr/bin/env python3
"""Decodes a drape cache file and prints the model name, the frame range,
the vertex count and, per frame, its number and first position."""
import struct
import sys


def main():
    data = open(sys.argv[1], "rb").read()
    magic, version, name_length = struct.unpack_from("<4sII", data, 0)
    if magic != b"NVCC" or version != 1:
        sys.exit("not a cache file")
    offset = 12
    name = data[offset:offset + name_length].decode("utf-8")
    offset += name_length
    first, last, vertices, frames = struct.unpack_from("<iiII", data, offset)
    offset += 16
    if len(data) != offset + frames * (4 + 12 * vertices):
        sys.exit("counts do not match the file")
    print(f"model={name} first={first} last={last} vertices={vertices}")
    for _ in range(frames):
        (number,) = struct.unpack_from("<i", data, offset)
        position = struct.unpack_from("<3f", data, offset + 4)
        offset += 4 + 12 * vertices
        print(f"frame={number} first_vertex={position[0]!r},{position[1]!r},{position[2]!r}")


if __name__ == "__main__":
    main()
