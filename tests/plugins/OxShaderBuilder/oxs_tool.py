"""Reads and writes the shader builder's definition files (".oxs") from
their published layout.

  oxs_tool.py read FILE                       prints the file's fields, one per line
  oxs_tool.py write VERSION TYPE LIGHT FILE   writes a definition with one surface root

A file is: int32 version, int32 type, text name, from version 2 int32 light
type, from version 3 int32 thumbnail size and that many PNG bytes, int32
block count, per block an int32 class code and the block record (with the
root prefix for class code 2), int32 connection count and four int32
indices per connection. int32 is little-endian; a text is an int32 length
(-1 for none) and that many Latin-1 bytes."""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, count):
        if count < 0 or self.pos + count > len(self.data):
            sys.exit("%d bytes past the end at %d" % (count, self.pos))
        raw = self.data[self.pos : self.pos + count]
        self.pos += count
        return raw

    def int32(self):
        return struct.unpack("<i", self.take(4))[0]

    def text(self):
        length = self.int32()
        if length == -1:
            return None
        if length > 0x10000:
            sys.exit("bad text length %d" % length)
        return self.take(length).split(b"\0")[0].decode("latin-1")


def show(key, value):
    print("%s=%s" % (key, "<none>" if value is None else value))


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


def write_file(version, definition_type, light_type, path):
    out = bytearray()

    def int32(value):
        out.extend(struct.pack("<i", value))

    def text(value):
        raw = value.encode("latin-1")
        int32(len(raw))
        out.extend(raw)

    int32(version)
    int32(definition_type)
    text("Stored")
    if version >= 2:
        int32(light_type)
    if version >= 3:
        int32(0)
    int32(1)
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
    open(path, "wb").write(bytes(out))


if sys.argv[1] == "read":
    read_file(sys.argv[2])
else:
    write_file(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5])
