"""Finds the engine parameter sets of a scene file by their compressed form
alone: a 4-byte big-endian length, then a zlib stream of that many bytes
that begins with the engine's "NVSP" mark. Writes each to <out>/<n>.bin and
prints how many it found."""
import sys
import zlib

data = open(sys.argv[1], "rb").read()
found = 0
start = 0
while True:
    at = data.find(b"\x78\x9c", start)
    if at < 0:
        break
    start = at + 1
    if at < 4:
        continue
    length = int.from_bytes(data[at - 4:at], "big")
    try:
        payload = zlib.decompressobj().decompress(data[at:])
    except zlib.error:
        continue
    if len(payload) != length or not payload.startswith(b"NVSP"):
        continue
    with open("%s/%d.bin" % (sys.argv[2], found), "wb") as out:
        out.write(payload)
    found += 1
print(found)
