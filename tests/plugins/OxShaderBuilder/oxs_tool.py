"""Reads and writes the shader builder's definition files (".oxs") from
their published layout.

  oxs_tool.py read FILE                       prints the file's fields, one per line
  oxs_tool.py write VERSION TYPE LIGHT FILE [PARAMETER...]
                                              writes a definition with one surface root and,
                                              when parameters are given as
                                              VARIABLE:TYPE:FLAGS[:MAPVARIABLE], a parameter
                                              block with these outputs

A file is: int32 version, int32 type, text name, from version 2 int32 light
type, from version 3 int32 thumbnail size and that many PNG bytes, int32
block count, per block an int32 class code and the block record (with the
root prefix for class code 2), int32 connection count and four int32
indices per connection. int32 is little-endian; a text is an int32 length
(-1 for none) and that many Latin-1 bytes."""
import sys

from blockrecords import Reader, Writer, show

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def skip_record(r):
    """Reads one block record and returns its input and output counts."""
    v = min(max(r.int32(), 1), 10)
    r.int32()
    for _ in range(3):
        r.text()
    for _ in range(4):
        r.int32()
    if v >= 3:
        r.text()
    if v >= 4:
        r.int32()
    for since in (5, 6, 7):
        if v >= since:
            r.text()
    inputs = r.int32()
    for _ in range(inputs):
        r.int32(), r.int32()
        for _ in range(4):
            r.text()
        if v >= 8:
            r.text(), r.int32()
    outputs = r.int32()
    for _ in range(outputs):
        r.int32(), r.int32()
        for _ in range(3):
            r.text()
        if v >= 2:
            r.text(), r.text()
        if v >= 8:
            r.text(), r.int32(), r.text()
        if v >= 9:
            r.text(), r.int32()
    if v >= 10:
        r.int32()
    return inputs, outputs


def read_file(path):
    r = Reader(open(path, "rb").read())
    version = r.int32()
    show("version", version)
    show("type", r.int32())
    show("name", r.text())
    if version >= 2:
        show("lightType", r.int32())
    if version >= 3:
        size = r.int32()
        show("thumbnailSize", size)
        if size > 0:
            show("thumbnailPng", r.take(size).startswith(PNG_SIGNATURE))
    blocks = r.int32()
    show("blocks", blocks)
    ports = []
    for i in range(blocks):
        code = r.int32()
        show("block%d.class" % i, code)
        if code == 2:
            r.int32()
            show("block%d.rootKind" % i, r.int32())
            show("block%d.caption" % i, r.text())
        ports.append(skip_record(r))
    connections = r.int32()
    show("connections", connections)
    for i in range(connections):
        ob, op, ib, ip = (r.int32() for _ in range(4))
        if not (0 <= ob < blocks and 0 <= op < ports[ob][1] and 0 <= ib < blocks and 0 <= ip < ports[ib][0]):
            sys.exit("connection %d names a missing port" % i)
        show("connection%d" % i, "%d.%d>%d.%d" % (ob, op, ib, ip))
    show("left", len(r.data) - r.pos)


def write_file(version, definition_type, light_type, path, parameters):
    w = Writer()
    int32, text = w.int32, w.text

    int32(version)
    int32(definition_type)
    text("Stored")
    if version >= 2:
        int32(light_type)
    if version >= 3:
        int32(0)
    int32(2 if parameters else 1)
    if parameters:
        int32(1)  # the parameter block: a version 9 record with one output per parameter
        int32(9)
        int32(6)
        text("User Parameters")
        text("")
        text("params")
        for value in (20, 0, 100, 80):
            int32(value)
        text("")  # initialize code
        int32(0)  # macro count
        for _ in range(3):  # required blocks, annotation, global code
            text("")
        int32(0)
        int32(len(parameters))
        for parameter in parameters:
            variable, port_type, flags, *mapped = parameter.split(":")
            int32(int(port_type))
            int32(int(flags, 0))
            for value in (variable, variable, "", "", "", variable):
                text(value)
            int32(0)
            text("")
            text(mapped[0] if mapped else "")
            int32(0)
    int32(2)  # a root block: root prefix, then a version 1 record without ports
    int32(4)
    int32(1)
    text("Stored")
    int32(1)
    int32(1)
    text("Stored")
    text("")
    text("")
    for value in (600, 0, 100, 80):
        int32(value)
    int32(0)
    int32(0)
    int32(0)
    w.save(path)


if sys.argv[1] == "read":
    read_file(sys.argv[2])
else:
    write_file(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5], sys.argv[6:])
