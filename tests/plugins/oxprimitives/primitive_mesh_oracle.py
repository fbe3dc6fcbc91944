"""Reads a Wavefront OBJ file of polygons and prints, as JSON, what its
surface is like: the number of edges used once, twice and more often, the
number of edges run the same way by two faces (which outward winding never
does), the signed volume the faces enclose and the sum of the faces' normals."""
import json
import sys


def read_obj(path):
    vertices, faces = [], []
    with open(path) as obj:
        for line in obj:
            words = line.split()
            if not words:
                continue
            if words[0] == "v":
                vertices.append(tuple(float(w) for w in words[1:4]))
            elif words[0] == "f":
                faces.append([int(w.split("/")[0]) - 1 for w in words[1:]])
    return vertices, faces


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def main(path):
    vertices, faces = read_obj(path)
    uses, directed = {}, {}
    volume = 0.0
    normal = [0.0, 0.0, 0.0]
    for face in faces:
        for a, b in zip(face, face[1:] + face[:1]):
            uses[frozenset((a, b))] = uses.get(frozenset((a, b)), 0) + 1
            directed[(a, b)] = directed.get((a, b), 0) + 1
        origin = vertices[face[0]]
        for b, c in zip(face[1:], face[2:]):
            p, q = vertices[b], vertices[c]
            n = cross(sub(p, origin), sub(q, origin))
            normal = [normal[i] + n[i] for i in range(3)]
            # The tetrahedron from the world's origin: six times its signed volume.
            volume += origin[0] * (p[1] * q[2] - p[2] * q[1]) - origin[1] * (p[0] * q[2] - p[2] * q[0]) + origin[2] * (
                p[0] * q[1] - p[1] * q[0])
    counts = {"once": 0, "twice": 0, "more": 0}
    for count in uses.values():
        counts["once" if count == 1 else "twice" if count == 2 else "more"] += 1
    print(json.dumps({"edges": counts, "sameWay": sum(1 for c in directed.values() if c > 1),
                      "volume": volume / 6.0, "normal": [x / 2.0 for x in normal]}))


if __name__ == "__main__":
    main(sys.argv[1])
