#!/usr/bin/env python3
"""Checks blends and linear solves of the Strinder plug-in against SciPy and NumPy.

Reads the cases a test wrote (JSON, path in argv[1]) and exits non-zero, naming
the case, when a result differs by more than 1e-9 (relative to its size).
"""
import json
import sys

import numpy as np
from scipy.interpolate import RBFInterpolator

TOLERANCE = 1e-9


def agrees(ours, reference):
    ours = np.asarray(ours, dtype=float)
    reference = np.asarray(reference, dtype=float)
    return np.all(np.abs(ours - reference) <= TOLERANCE * np.maximum(1.0, np.abs(reference)))


def main():
    with open(sys.argv[1], encoding="utf-8") as stream:
        cases = json.load(stream)
    failures = []
    for i, case in enumerate(cases["planar"]):
        interpolant = RBFInterpolator(np.array(case["dots"], float), np.array(case["values"], float),
                                      kernel="linear", degree=1)
        if not agrees(case["results"], interpolant(np.array(case["points"], float))):
            failures.append(f"planar case {i}")
    for i, case in enumerate(cases["collinear"]):
        axis = case["axis"]
        dots = np.array([[d[axis]] for d in case["dots"]], float)
        points = np.array([[p[axis]] for p in case["points"]], float)
        interpolant = RBFInterpolator(dots, np.array(case["values"], float), kernel="linear", degree=1)
        if not agrees(case["results"], interpolant(points)):
            failures.append(f"collinear case {i}")
    for i, case in enumerate(cases["systems"]):
        if not agrees(case["x"], np.linalg.solve(np.array(case["a"], float), np.array(case["b"], float))):
            failures.append(f"system {i}")
    for failure in failures:
        print(f"disagrees: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
