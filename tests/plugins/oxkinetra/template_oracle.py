#!/usr/bin/env python3
"""Answers of the template catalogue computed independently of the plug-in:
template_oracle.py CATALOGUE QUERIES reads QUERIES, one tab-separated query a
line ("template FIGURE LABEL", "label FIGURE FILE" or "dynamics FIGURE"), and
prints the answers as a JSON list of strings.

A value is the text an element starts with, before any child element or
comment; names compare exactly. A figure's template is the template with the
label in the first set serving it that has one, else the default set's
default template; a figure no set serves gets the default set's template with
the label. A figure's label is that of the first template with the file among
its sets, else the default label. A figure's dynamics file is that of the
first set serving it, even when empty; else that of the last set named like
the default set that names one."""
import json
import sys
import xml.etree.ElementTree as ElementTree


def text(element, current=""):
    if element is None or not element.text or not element.text.strip():
        return current
    return element.text


def read(path):
    parser = ElementTree.XMLParser(target=ElementTree.TreeBuilder(insert_comments=True, insert_pis=True))
    root = ElementTree.parse(path, parser).getroot()
    catalogue = {"set": text(root.find("default_set")), "label": text(root.find("default_label")), "dynamics": ""}
    sets = []
    for element in root.findall("tplset"):
        name = text(element.find("name"))
        dynamics = element.find("dynamics_file")
        geometry = element.find("geometry")
        sets.append({
            "name": name,
            "dynamics": text(dynamics),
            "geometry": [] if geometry is None else [n.text for n in geometry.findall("name") if text(n)],
            "templates": [(text(t.find("label")), text(t.find("file"))) for t in element.findall("template")],
        })
        if text(dynamics) and name == catalogue["set"]:
            catalogue["dynamics"] = text(dynamics)
    return catalogue, sets


def template_file(sets, set_name, label):
    for entry in sets:
        if entry["name"] == set_name:
            for tlabel, tfile in entry["templates"]:
                if tlabel == label:
                    return tfile
    return ""


def answer(catalogue, sets, query):
    kind, figure = query[0], query[1]
    serving = [s for s in sets if figure in s["geometry"]]
    if kind == "template":
        for entry in serving:
            for tlabel, tfile in entry["templates"]:
                if tlabel == query[2]:
                    return tfile
        return template_file(sets, catalogue["set"], catalogue["label"] if serving else query[2])
    if kind == "label":
        for entry in serving:
            for tlabel, tfile in entry["templates"]:
                if tfile == query[2]:
                    return tlabel
        return catalogue["label"]
    return serving[0]["dynamics"] if serving else catalogue["dynamics"]


def main():
    catalogue, sets = read(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as queries:
        rows = [line.rstrip("\n").split("\t") for line in queries if line.strip()]
    print(json.dumps([answer(catalogue, sets, row) for row in rows]))


if __name__ == "__main__":
    main()
