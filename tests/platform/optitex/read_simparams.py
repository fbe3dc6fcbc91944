#!/usr/bin/env python3
"""Decodes a serialised engine parameter set and prints its fields as
name=value lines, in the order they are stored."""
import struct
import sys

FIELDS = [
    ("SquareUnitMass", "d"), ("BendSpringConst", "d"), ("SpringDamping", "d"), ("SimLevel", "i"),
    ("SpringConstX", "d"), ("SpringConstY", "d"), ("Friction", "d"), ("Shear", "f"), ("ShrinkX", "f"),
    ("ShrinkY", "f"), ("Thickness", "f"), ("ParamMask", "I"), ("Flags", "I"), ("CollisionTolerance", "f"),
    ("InternalPressure", "f"), ("SolverType", "i"), ("TimeStep", "f"), ("Iterations", "i"), ("Gravity", "f"),
    ("WindDirectionX", "f"), ("WindDirectionY", "f"), ("WindDirectionZ", "f"), ("WindSpeed", "f"),
]


def main():
    data = open(sys.argv[1], "rb").read()
    magic, version, length = struct.unpack_from("<4sII", data, 0)
    layout = "<" + "".join(kind for _, kind in FIELDS)
    if magic != b"NVSP" or version != 1 or length != struct.calcsize(layout) or len(data) != 12 + length:
        sys.exit("not a parameter set")
    for (name, _), value in zip(FIELDS, struct.unpack_from(layout, data, 12)):
        print(f"{name}={value!r}")


if __name__ == "__main__":
    main()
