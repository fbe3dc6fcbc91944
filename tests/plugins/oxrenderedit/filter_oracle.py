#!/usr/bin/env python3
"""Reference 5x5 convolutions for the render editor's filter tests.

Usage: filter_oracle.py WIDTH HEIGHT SOURCE OUTPUT_PREFIX
SOURCE holds WIDTH x HEIGHT pixels as bytes R, G, B row by row. Writes
OUTPUT_PREFIX + "blur.rgb", "sharpen.rgb" and "emboss.rgb" in the same
layout: the kernel's row runs along x, borders repeat, the result is scaled
to 0..255, the offset added, truncated and clamped.
"""
import sys

import numpy as np

KERNELS = {
    "blur": (np.ones((5, 5)), 25.0, 0.0),
    "sharpen": (np.pad(np.array([[-1.0, -1, -1], [-1, 9, -1], [-1, -1, -1]]), 1), 1.0, 0.0),
    "emboss": (np.zeros((5, 5)), 1.0, 128.0),
}
KERNELS["emboss"][0][1, 2] = -1.0
KERNELS["emboss"][0][3, 3] = 1.0


def convolve(picture, weights, divisor, offset):
    # picture is indexed [x, y, channel], so the kernel's row runs along x.
    w, h = picture.shape[:2]
    padded = np.pad(picture, ((2, 2), (2, 2), (0, 0)), mode="edge")
    total = np.zeros_like(picture)
    for r in range(5):
        for c in range(5):
            total += weights[r, c] * padded[r:r + w, c:c + h]
    result = total / divisor * 255.0 + offset
    return np.clip(np.trunc(result), 0, 255).astype(np.uint8)


def main():
    w, h, source, prefix = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
    rows = np.fromfile(source, dtype=np.uint8).reshape(h, w, 3)
    picture = rows.transpose(1, 0, 2).astype(np.float64) / 255.0
    for name, (weights, divisor, offset) in KERNELS.items():
        result = convolve(picture, weights, divisor, offset).transpose(1, 0, 2)
        result.tofile(prefix + name + ".rgb")


if __name__ == "__main__":
    main()
