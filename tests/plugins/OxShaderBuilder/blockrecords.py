"""The parts of the shader builder's block and definition files: int32 is
little-endian; a text is an int32 length (-1 for none) and that many Latin-1
bytes, cut at the first NUL when read."""
import struct
import sys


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
            sys.exit("bad text length %d at %d" % (length, self.pos))
        return self.take(length).split(b"\0")[0].decode("latin-1")


class Writer:
    def __init__(self):
        self.out = bytearray()

    def int32(self, value):
        self.out.extend(struct.pack("<i", value))

    def text(self, value):
        raw = value.encode("latin-1")
        self.int32(len(raw))
        self.out.extend(raw)

    def save(self, path):
        open(path, "wb").write(bytes(self.out))


def show(key, value):
    print("%s=%s" % (key, "<none>" if value is None else value))
