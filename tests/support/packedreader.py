"""Reads the bridges' packed little-endian records with struct alone."""
import struct


class PackedReader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.data, self.at)
        self.at += struct.calcsize("<" + fmt)
        return values

    def string(self, count_format="I"):
        """A count in `count_format`, then that many 8-bit characters; a count
        of 0 or less is the empty string."""
        n = self.take(count_format)[0]
        if n <= 0:
            return ""
        text = self.data[self.at:self.at + n]
        if len(text) != n:
            raise ValueError("string past the end")
        self.at += n
        return text.decode("latin-1")
