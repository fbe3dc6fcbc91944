#!/usr/bin/env python3
"""Reference positions of a rigged item, computed independently of the C++
code: each bone's motion since binding as a unit dual quaternion, blended per
vertex with its weights, then carried to world space by the item's node.

Input (JSON file named by the first argument): "base", "node" and each bone's
"bind" and "world" as twelve floats (three rows of a 3x3 part, then the
translation row, for row vectors: p' = p R + t), "vertices" as [x, y, z] and
"bindings" mapping a vertex index to [bone index, weight] pairs. Output on
stdout: the world positions as a JSON list of [x, y, z]."""
import json
import math
import sys


def rows(m):
    return [m[0:3], m[3:6], m[6:9]], m[9:12]


def multiply(a, b):
    """The transform that applies a, then b."""
    ra, ta = rows(a)
    rb, tb = rows(b)
    r = [[sum(ra[i][k] * rb[k][j] for k in range(3)) for j in range(3)] for i in range(3)]
    t = [sum(ta[k] * rb[k][j] for k in range(3)) + tb[j] for j in range(3)]
    return [v for row in r for v in row] + t


def inverse(m):
    r, t = rows(m)
    det = (r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) - r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
           r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]))
    inv = [[(r[(j + 1) % 3][(i + 1) % 3] * r[(j + 2) % 3][(i + 2) % 3] -
             r[(j + 1) % 3][(i + 2) % 3] * r[(j + 2) % 3][(i + 1) % 3]) / det for j in range(3)] for i in range(3)]
    ti = [-sum(t[k] * inv[k][j] for k in range(3)) for j in range(3)]
    return [v for row in inv for v in row] + ti


def hamilton(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def rotation_quaternion(m):
    """The unit quaternion q with q p q* = p R for the 3x3 part R."""
    r, _ = rows(m)
    c = [[r[j][i] for j in range(3)] for i in range(3)]  # column-vector form
    trace = c[0][0] + c[1][1] + c[2][2]
    if trace > 0:
        s = math.sqrt(trace + 1.0) * 2
        q = ((c[2][1] - c[1][2]) / s, (c[0][2] - c[2][0]) / s, (c[1][0] - c[0][1]) / s, 0.25 * s)
    elif c[0][0] > c[1][1] and c[0][0] > c[2][2]:
        s = math.sqrt(1.0 + c[0][0] - c[1][1] - c[2][2]) * 2
        q = (0.25 * s, (c[0][1] + c[1][0]) / s, (c[0][2] + c[2][0]) / s, (c[2][1] - c[1][2]) / s)
    elif c[1][1] > c[2][2]:
        s = math.sqrt(1.0 + c[1][1] - c[0][0] - c[2][2]) * 2
        q = ((c[0][1] + c[1][0]) / s, 0.25 * s, (c[1][2] + c[2][1]) / s, (c[0][2] - c[2][0]) / s)
    else:
        s = math.sqrt(1.0 + c[2][2] - c[0][0] - c[1][1]) * 2
        q = ((c[0][2] + c[2][0]) / s, (c[1][2] + c[2][1]) / s, 0.25 * s, (c[1][0] - c[0][1]) / s)
    n = math.sqrt(sum(v * v for v in q))
    return tuple(v / n for v in q)


def dual_quaternion(m):
    real = rotation_quaternion(m)
    t = m[9:12]
    dual = hamilton((0.5 * t[0], 0.5 * t[1], 0.5 * t[2], 0.0), real)
    return real, dual


def blend(pairs):
    pivot = max(range(len(pairs)), key=lambda i: (pairs[i][0], -i))
    pivot_real = pairs[pivot][1][0]
    real = [0.0] * 4
    dual = [0.0] * 4
    for weight, (r, d) in pairs:
        s = -weight if sum(a * b for a, b in zip(r, pivot_real)) < 0 else weight
        real = [a + s * b for a, b in zip(real, r)]
        dual = [a + s * b for a, b in zip(dual, d)]
    n = math.sqrt(sum(v * v for v in real))
    real = [v / n for v in real]
    dual = [v / n for v in dual]
    e = sum(a * b for a, b in zip(real, dual))
    dual = [d - e * r for d, r in zip(dual, real)]
    return tuple(real), tuple(dual)


def move(point, motion):
    real, dual = motion
    conj = (-real[0], -real[1], -real[2], real[3])
    rotated = hamilton(hamilton(real, (point[0], point[1], point[2], 0.0)), conj)
    t = hamilton(dual, conj)
    return [rotated[i] + 2 * t[i] for i in range(3)]


def transform(point, m):
    r, t = rows(m)
    return [sum(point[k] * r[k][j] for k in range(3)) + t[j] for j in range(3)]


def main():
    with open(sys.argv[1]) as f:
        rig = json.load(f)
    inverse_node = inverse(rig["node"])
    motions = [dual_quaternion(multiply(multiply(multiply(rig["base"], inverse(b["bind"])), b["world"]), inverse_node))
               for b in rig["bones"]]
    positions = []
    for index, point in enumerate(rig["vertices"]):
        pairs = [(w, motions[b]) for b, w in rig["bindings"].get(str(index), [])]
        if pairs:
            point = move(point, blend(pairs))
        positions.append(transform(point, rig["node"]))
    json.dump(positions, sys.stdout)


if __name__ == "__main__":
    main()
