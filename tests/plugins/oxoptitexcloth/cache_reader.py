"""Reads a drape cache file (.ccd) with struct alone and prints
"<model name> <first> <last> <vertex count> <frame count> <frame numbers...>"."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
if data[:4] != b"NVCC" or struct.unpack_from("<I", data, 4)[0] != 1:
    sys.exit("not a drape cache")
name_length = struct.unpack_from("<I", data, 8)[0]
name = data[12:12 + name_length].decode()
at = 12 + name_length
first, last, vertices, count = struct.unpack_from("<iiII", data, at)
at += 16
frames = []
for _ in range(count):
    frames.append(struct.unpack_from("<i", data, at)[0])
    at += 4 + 12 * vertices
if at != len(data):
    sys.exit("trailing bytes")
print(name, first, last, vertices, count, *frames)
