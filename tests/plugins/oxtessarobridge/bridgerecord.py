#!/usr/bin/python3
"""Reads and writes the modeller bridge's packed records with struct alone.

read RECORD            prints the outgoing record at RECORD as JSON
write CASE RECORD      writes the incoming record named CASE to RECORD
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from packedreader import PackedReader  # noqa: E402


class Reader(PackedReader):
    def u32(self):
        return self.take("I")[0]

    def tag(self):
        return self.take("c")[0].decode("latin-1")


def read_record(data):
    r = Reader(data)
    record = {"label": r.string()}
    record["vertices"] = [list(r.take("3f")) for _ in range(r.u32())]
    record["uvs"] = [list(r.take("2f")) for _ in range(r.u32())]
    materials = []
    for _ in range(r.u32()):
        m = {"tags": r.tag()}
        m["name"] = r.string()
        m["tags"] += r.tag()
        m["diffuse"] = list(r.take("3f"))
        m["diffuseSource"] = r.string()
        m["diffuseCopy"] = r.string()
        m["tags"] += r.tag()
        m["specular"] = list(r.take("3f"))
        m["tags"] += r.tag()
        m["g"] = r.take("f")[0]
        m["tags"] += r.tag()
        m["t"] = r.take("f")[0]
        m["tags"] += r.tag()
        m["bump"] = r.take("f")[0]
        m["bumpSource"] = r.string()
        m["bumpCopy"] = r.string()
        materials.append(m)
    record["materials"] = materials
    faces = []
    for _ in range(r.u32()):
        tag = r.tag()
        material = r.u32()
        count = {"T": 3, "Q": 4}.get(tag) or r.u32()
        corners = [list(r.take("3I")) for _ in range(count)]
        faces.append({"tag": tag, "material": material, "corners": corners})
    record["faces"] = faces
    record["text"] = r.string()
    record["bytes"] = r.at
    record["size"] = len(data)
    return record


def string(text):
    raw = text.encode("latin-1")
    return struct.pack("<I", len(raw)) + raw


def material(name, diffuse, g, t, bump=0.0, diffuse_map="", bump_map=""):
    return (b"m" + string(name) + b"c" + struct.pack("<3f", *diffuse) + string(diffuse_map) + b"s" +
            struct.pack("<3f", 0.5, 0.5, 0.5) + b"g" + struct.pack("<f", g) + b"t" + struct.pack("<f", t) + b"b" +
            struct.pack("<f", bump) + string(bump_map))


def incoming(label, vertices, uvs, materials, faces, text="done"):
    out = string(label) + struct.pack("<I", len(vertices))
    for v in vertices:
        out += struct.pack("<3f", *v)
    out += struct.pack("<I", len(uvs))
    for uv in uvs:
        out += struct.pack("<2f", *uv)
    out += struct.pack("<I", len(materials)) + b"".join(materials)
    out += struct.pack("<I", len(faces))
    for tag, mat, corners in faces:
        out += tag.encode() + struct.pack("<I", mat)
        if tag == "P":
            out += struct.pack("<I", len(corners))
        for vertex, uv in corners:
            out += struct.pack("<3I", vertex, uv, 0)
    return out + string(text)


SQUARE = [(0.0, 0.0, 0.0), (1.2, 0.0, 0.0), (1.2, 1.0, 0.0), (0.0, 1.0, 0.0), (0.6, 1.5, 0.0)]
CASES = {
    "full": incoming("Returned", SQUARE, [(0, 0), (1, 0), (1, 1), (0, 1), (0.5, 1)],
                     [material("Red", (0.999, 0.5, 0.0), 0.25, 0.25, 0.5), material("Blue", (0.0, 0.0, 1.0), 1.0, 0.0)],
                     [("T", 0, [(0, 0), (1, 1), (2, 2)]), ("Q", 1, [(0, 0), (1, 1), (2, 2), (3, 3)]),
                      ("P", 1, [(0, 0), (1, 1), (2, 2), (4, 4), (3, 3)])]),
    "nomaterials": incoming("Bare", SQUARE, [], [], [("T", 0, [(0, 0), (1, 0), (2, 0)])]),
    "nofaces": incoming("Cloud", SQUARE, [(0, 0)], [material("Only", (1, 1, 1), 0, 0)], []),
}

if __name__ == "__main__":
    if sys.argv[1] == "read":
        with open(sys.argv[2], "rb") as f:
            print(json.dumps(read_record(f.read())))
    else:
        with open(sys.argv[3], "wb") as f:
            f.write(CASES[sys.argv[2]])
