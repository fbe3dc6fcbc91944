#!/usr/bin/env python3
"""Checks a settled drape written as OBJ: the cloth (first object) keeps out
of the sphere and its edges stay near the rest length of the square grid."""
import sys

import numpy as np


def read_obj(path):
    objects, current = [], None
    vertices = []
    for line in open(path):
        parts = line.split()
        if not parts:
            continue
        if parts[0] == "o":
            current = {"name": parts[1], "first": len(vertices), "faces": []}
            objects.append(current)
        elif parts[0] == "v":
            vertices.append([float(x) for x in parts[1:4]])
        elif parts[0] == "f":
            current["faces"].append([int(x.split("/")[0]) - 1 for x in parts[1:4]])
    return np.array(vertices), objects


def main():
    path, cx, cy, cz, min_distance, stretch = sys.argv[1:7]
    vertices, objects = read_obj(path)
    cloth = objects[0]
    end = objects[1]["first"]
    points = vertices[cloth["first"]:end]
    distances = np.linalg.norm(points - np.array([float(cx), float(cy), float(cz)]), axis=1)
    if distances.min() < float(min_distance):
        sys.exit(f"a cloth vertex lies {distances.min():.3f} from the centre")
    cells = int(round(np.sqrt(len(points)))) - 1
    rest = 200.0 / cells
    faces = np.array(cloth["faces"])
    edges = set()
    for a, b, c in faces:
        for u, v in ((a, b), (b, c), (c, a)):
            edges.add((min(u, v), max(u, v)))
    worst = 0.0
    for u, v in edges:
        du, dv = divmod(u, cells + 1), divmod(v, cells + 1)
        rest_length = rest * np.hypot(du[0] - dv[0], du[1] - dv[1])
        worst = max(worst, abs(np.linalg.norm(vertices[u] - vertices[v]) / rest_length - 1.0))
    if worst > float(stretch):
        sys.exit(f"an edge is {worst:.3f} off its rest length")


if __name__ == "__main__":
    main()
