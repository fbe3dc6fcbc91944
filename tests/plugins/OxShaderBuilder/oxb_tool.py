"""Reads and writes the shader builder's block files (".oxb") from their
published layout.

  oxb_tool.py read FILE              prints the file's fields, one per line
  oxb_tool.py write VERSION FILE     writes a fixed block in record VERSION

A file is: int32 file version, int32 kind code, text name, block record.
int32 is little-endian; a text is an int32 length (-1 for none) and that
many Latin-1 bytes."""
import sys

from blockrecords import Reader, Writer, show


# A port's fields in the record, in order: name, kind, the first record
# version that holds it.
INPUT_FIELDS = (
    ("type", "int32", 1),
    ("flags", "int32", 1),
    ("name", "text", 1),
    ("variable", "text", 1),
    ("defaultValue", "text", 1),
    ("constant", "text", 1),
    ("label", "text", 8),
    ("propertyClass", "int32", 8),
)
OUTPUT_FIELDS = (
    ("type", "int32", 1),
    ("flags", "int32", 1),
    ("name", "text", 1),
    ("variable", "text", 1),
    ("defaultValue", "text", 1),
    ("range", "text", 2),
    ("group", "text", 2),
    ("label", "text", 8),
    ("propertyClass", "int32", 8),
    ("values", "text", 8),
    ("mapVariable", "text", 9),
    ("mappingMode", "int32", 9),
)


def show_ports(r, v, kind, fields):
    count = r.int32()
    show(kind + "s", count)
    for i in range(count):
        for key, read, since in fields:
            if v >= since:
                show("%s%d.%s" % (kind, i, key), getattr(r, read)())


def read_file(path):
    r = Reader(open(path, "rb").read())
    show("fileVersion", r.int32())
    show("kindCode", r.int32())
    show("fileName", r.text())
    version = r.int32()
    show("version", version)
    v = min(max(version, 1), 10)
    show("kind", r.int32())
    for key in ("name", "description", "evaluateCode"):
        show(key, r.text())
    for key in ("x", "y", "width", "height"):
        show(key, r.int32())
    if v >= 3:
        show("initializeCode", r.text())
    if v >= 4:
        show("macroCount", r.int32())
    for key, since in (("requiredBlocks", 5), ("annotation", 6), ("globalCode", 7)):
        if v >= since:
            show(key, r.text())
    show_ports(r, v, "input", INPUT_FIELDS)
    show_ports(r, v, "output", OUTPUT_FIELDS)
    if v >= 10:
        show("passes", r.int32())
    show("left", len(r.data) - r.pos)


def write_file(version, path):
    w = Writer()
    int32, text = w.int32, w.text

    int32(1)
    int32(169)
    text("Legacy")
    int32(version)
    int32(7)
    text("Legacy")
    text("old help")
    text("%1% * 2")
    for value in (3, 4, 50, 60):
        int32(value)
    if version >= 3:
        text("init")
    if version >= 4:
        int32(2)
    for value, since in (("req", 5), ("note", 6), ("glob", 7)):
        if version >= since:
            text(value)
    int32(1)
    int32(2)
    int32(1)
    for value in ("In", "inVar", "dflt", "konst"):
        text(value)
    if version >= 8:
        text("InLabel")
        int32(5)
    int32(1)
    int32(1)
    int32(0x800)
    for value in ("Out", "outVar", "0.5"):
        text(value)
    if version >= 2:
        text("0;1")
        text("grp")
    if version >= 8:
        text("OutLabel")
        int32(1)
        text("vals")
    if version >= 9:
        text("mv")
        int32(3)
    if version >= 10:
        int32(4)
    w.save(path)


if sys.argv[1] == "read":
    read_file(sys.argv[2])
else:
    write_file(int(sys.argv[2]), sys.argv[3])
