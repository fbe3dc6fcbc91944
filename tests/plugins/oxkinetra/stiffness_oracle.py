#!/usr/bin/env python3
"""Stiffness of bone labels by the rules of the bone-dynamics table, computed
independently of the plug-in: stiffness_oracle.py FILE LABELS prints one
stiffness per line of LABELS. The first entry whose base name occurs in the
label (ignoring case), or one of whose wildcard expressions matches part of
it, gives the stiffness; else the file's default, 25 when it has none. An
entry without a stiffness has 25."""
import fnmatch
import re
import sys
import xml.etree.ElementTree as ElementTree

DEFAULT = 25.0


def number(text):
    match = re.match(r"\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?", text or "")
    return float(match.group(0)) if match else 0.0


def read_table(path):
    root = ElementTree.parse(path).getroot()
    default = DEFAULT
    stiff = root.find("def_stiff")
    if stiff is not None and stiff.text is not None:
        default = number(stiff.text)
    entries = []
    for data in root.findall("dynamics_data"):
        base = data.find("base_name")
        base_name = base.text if base is not None and base.text is not None else ""
        expressions = []
        reg_exp = data.find("reg_exp")
        if reg_exp is not None:
            expressions = [e.text for e in reg_exp.findall("exprn") if e.text is not None]
        stiffness_element = data.find("stiffness")
        stiffness = DEFAULT
        if stiffness_element is not None and stiffness_element.text is not None:
            stiffness = number(stiffness_element.text)
        entries.append((base_name, expressions, stiffness))
    return default, entries


def stiffness_for(label, default, entries):
    lowered = label.lower()
    for base_name, expressions, stiffness in entries:
        if base_name.lower() in lowered:
            return stiffness
        for expression in expressions:
            if expression and fnmatch.fnmatchcase(lowered, "*" + expression.lower() + "*"):
                return stiffness
    return default


def main():
    default, entries = read_table(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as labels:
        for label in labels.read().split("\n"):
            if label:
                print(repr(stiffness_for(label, default, entries)))


if __name__ == "__main__":
    main()
