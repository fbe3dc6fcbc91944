#!/usr/bin/env python3
"""Checks the numbering of a custom-block export: "Result" has id 0, the
inputs 1 to n, the further outputs n + 1 upwards; with a body, the function's
body is in "Evaluate". Usage: customblock_check.py FILE.kyx [BODY]"""
import sys
import xml.etree.ElementTree as ET


def main():
    path = sys.argv[1]
    text = open(path, encoding="utf-8").read()
    if not text.startswith("<ShaderBuilder>"):
        sys.exit("does not begin with the root element")
    block = ET.fromstring(text).find("CustomBlock")
    inputs = block.findall("Inputs/Input")
    outputs = block.findall("Outputs/Output")
    if [int(i.get("id")) for i in inputs] != list(range(1, len(inputs) + 1)):
        sys.exit("inputs are not numbered 1 to n")
    if outputs[0].get("name") != "Result" or outputs[0].get("id") != "0":
        sys.exit("Result is not output 0")
    n = len(inputs)
    if [int(o.get("id")) for o in outputs[1:]] != list(range(n + 1, n + len(outputs))):
        sys.exit("further outputs are not numbered from n + 1")
    if len(sys.argv) > 2 and block.findtext("Code/Evaluate") != sys.argv[2]:
        sys.exit("the body is not in Evaluate")


if __name__ == "__main__":
    main()
