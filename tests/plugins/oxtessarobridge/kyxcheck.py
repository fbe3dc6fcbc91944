#!/usr/bin/env python3
"""Checks a Quillen configuration file from outside the program.

kyxcheck.py FILE [NAME...]: no XML declaration, one space of indentation
per level, the root and its FileType; an object configuration's top-level
options in their fixed order, a project's Object elements named NAME... in
that order. Prints what is wrong and exits 1, else exits 0.
"""
import sys
import xml.etree.ElementTree as ET

TOP_LEVEL = ["NuvoraExported", "Name", "PropertyGroup", "CreateControlProperty",
             "ReverseDeformations", "ApplyAfterJointBinding", "UpdateOverrideExisting"]


def indentation_faults(text):
    faults = []
    depth = 0
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.lstrip(" ")
        if not stripped:
            continue
        closing = stripped.startswith("</")
        expected = depth - 1 if closing else depth
        if len(line) - len(stripped) != expected:
            faults.append("line %d: indented %d, expected %d" % (number, len(line) - len(stripped), expected))
        if closing:
            depth -= 1
        elif not stripped.endswith("/>") and "</" not in stripped:
            depth += 1
    return faults


def main(path, names):
    with open(path, "rb") as handle:
        raw = handle.read()
    text = raw.decode("utf-8")
    faults = []
    if text.lstrip().startswith("<?xml"):
        faults.append("an XML declaration")
    faults += indentation_faults(text)
    root = ET.fromstring(raw)
    file_type = list(root)[0] if len(root) else None
    if root.tag != "OxaQuillenPro" or root.get("Version") != "1" or file_type is None or file_type.tag != "FileType":
        faults.append("not a configuration root")
    elif file_type.get("Type") == "Object":
        order = [child.tag for child in file_type]
        if order != TOP_LEVEL:
            faults.append("top-level order %s" % order)
    elif file_type.get("Type") == "Project":
        found = [child.get("Name") for child in file_type if child.tag == "Object"]
        if found != names:
            faults.append("objects %s, expected %s" % (found, names))
    else:
        faults.append("type %s" % file_type.get("Type"))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
