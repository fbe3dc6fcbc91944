#!/usr/bin/python3
"""Reads and writes the Veltra bridge's chunks with struct alone.

read FILE              prints the chunks written at FILE (object info,
                       geometry, material, in any number) as JSON
write CASE FILE        writes the chunks the Veltra application sends for CASE
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from packedreader import PackedReader  # noqa: E402

TAGS = {0x63744F62: "info", 0x63744765: "geometry", 0x63744D61: "material"}


class Reader(PackedReader):
    def i32(self):
        return self.take("i")[0]

    def string(self):
        return super().string("i")


def read_geometry(r, chunk):
    chunk["vertices"] = [list(r.take("3d")) for _ in range(r.i32())]
    chunk["normals"] = [list(r.take("3d")) for _ in range(r.i32())]
    chunk["uvs"] = [list(r.take("2d")) for _ in range(r.i32())]
    faces = r.i32()
    chunk["names"] = [r.string() for _ in range(r.i32())]
    chunk["triangles"] = []
    for _ in range(faces):
        material = r.i32()
        corners = [list(r.take("3i")) for _ in range(3)]
        chunk["triangles"].append({"material": material, "corners": corners})


def read_material(r, chunk):
    chunk["unchanged"] = r.i32()
    chunk["materials"] = []
    for _ in range(r.i32()):
        m = {"name": r.string(), "values": list(r.take("19f"))}
        m["maps"] = [[r.string(), r.string()] for _ in range(4)]
        chunk["materials"].append(m)


def read_chunks(data):
    r = Reader(data)
    chunks = []
    while r.at < len(data):
        start = r.at
        tag, size = r.take("ii")
        chunk = {"tag": struct.pack("<i", tag).decode("latin-1"), "size": size, "start": start}
        kind = TAGS.get(tag)
        if kind == "info":
            chunk["name"] = r.string()
            chunk["index"], chunk["time"], chunk["step"] = r.take("3i")
        elif kind == "geometry":
            read_geometry(r, chunk)
        elif kind == "material":
            read_material(r, chunk)
        else:
            raise ValueError("unknown tag %x at %d" % (tag, start))
        chunk["bytes"] = r.at - start
        chunks.append(chunk)
    return chunks


def chunk(tag, body):
    return struct.pack("<ii", tag, 8 + len(body)) + body


def string(text):
    data = text.encode("latin-1")
    return struct.pack("<i", len(data)) + data


def info(name="From Veltra"):
    return chunk(0x63744F62, string(name) + struct.pack("<3i", 0, 0, 160))


def geometry(vertices, uvs, triangles, normals=()):
    body = struct.pack("<i", len(vertices)) + b"".join(struct.pack("<3d", *v) for v in vertices)
    body += struct.pack("<i", len(normals)) + b"".join(struct.pack("<3d", *n) for n in normals)
    body += struct.pack("<i", len(uvs)) + b"".join(struct.pack("<2d", *uv) for uv in uvs)
    body += struct.pack("<i", len(triangles))
    for material, corners in triangles:
        body += struct.pack("<i", material) + b"".join(struct.pack("<3i", v, 0, uv) for v, uv in corners)
    return chunk(0x63744765, body)


def material(name, transparency, diffuse=(1, 0.5, 0.25), maps=("", "", "", "")):
    values = [transparency, *diffuse, 0.9, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.35, 0.15, 0.25, 0.45]
    body = string(name) + struct.pack("<17f", *values)
    for path in maps:
        body += string("map") + string(path)
    return body


def materials(records):
    return chunk(0x63744D61, struct.pack("<i", len(records)) + b"".join(records))


SQUARE = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
SQUARE_UVS = [(0, 0), (1, 0), (1, 1), (0, 1)]
TWO_TRIANGLES = [(0, [(0, 0), (1, 1), (2, 2)]), (1, [(0, 0), (2, 2), (3, 3)])]


def case(name):
    if name == "mesh":
        return info() + geometry(SQUARE, SQUARE_UVS, TWO_TRIANGLES, normals=[(0, 0, 1)]) + \
            materials([material("skin", 0.25), material("cloth", 0.0)])
    if name == "empty":
        return info() + chunk(0x63744765, b"") + chunk(0x63744D61, b"")
    if name == "bare":
        return info() + geometry(SQUARE, [], [(0, [(0, 7), (1, 9), (2, 11)])]) + materials([])
    # Chunks that lie: each must make nothing.
    good = geometry(SQUARE, SQUARE_UVS, TWO_TRIANGLES)
    if name == "negative-count":
        return info() + chunk(0x63744765, struct.pack("<i", -1)) + materials([])
    if name == "count-past-end":
        return info() + chunk(0x63744765, struct.pack("<i", 1000000) + b"\0" * 48)
    if name == "string-past-end":
        return info() + good + chunk(0x63744D61, struct.pack("<i", 1) + struct.pack("<i", 5000) + b"ab" + b"\0" * 120)
    if name == "vertex-index":
        return info() + geometry(SQUARE, SQUARE_UVS, [(0, [(0, 0), (4, 1), (2, 2)])]) + materials([])
    if name == "uv-index":
        return info() + geometry(SQUARE, SQUARE_UVS, [(0, [(0, 0), (1, 4), (2, 2)])]) + materials([])
    if name == "material-index":
        return info() + geometry(SQUARE, SQUARE_UVS, [(256, [(0, 0), (1, 1), (2, 2)])]) + materials([])
    if name == "cut-short":
        return (info() + good)[:-20]
    raise ValueError("unknown case " + name)


def main():
    if sys.argv[1] == "read":
        with open(sys.argv[2], "rb") as f:
            print(json.dumps(read_chunks(f.read())))
    elif sys.argv[1] == "write":
        with open(sys.argv[3], "wb") as f:
            f.write(case(sys.argv[2]))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
