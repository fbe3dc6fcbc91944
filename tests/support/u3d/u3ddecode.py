#!/usr/bin/env python3
"""Reads values back from the sections of a Universal 3D file.

Written from the format's decoding algorithm alone: an arithmetic decoder
over a 16-bit interval with pending underflow bits, the fixed 8-bit context
of uncompressed values, adaptive contexts 1 to 1023 that escape to the
uncompressed form and learn, and static contexts from 1024 on.

  u3ddecode.py read FILE SECTIONS   SECTIONS is a JSON list, each
                                {"offset", "size", "compressed", "reads"}
                                with reads such as "u8", "u16", "u32", "u64",
                                "i32", "f32", "f64", "str", "pad" and
                                "cu32:<context>"; prints per section the
                                values read (u64 as decimal strings), the
                                bits consumed and the indices of the reads
                                that escaped, as JSON.
"""
import json
import struct
import sys

STATIC_FIRST = 0x400
COMPRESSED_END = 0x43FF
HALVING_TOTAL = 0x1FFF


class DecodeError(Exception):
    pass


class Decoder:
    """One section's decoder; its adaptive contexts start empty."""

    def __init__(self, data, compressed=True):
        self.data = data
        self.compressed = compressed
        self.position = 0  # bit position of the next unconsumed bit
        self.high = 0xFFFF
        self.low = 0
        self.underflow = 0
        self.counts = {}  # adaptive context -> symbol counts, escape first
        self.escapes = 0

    # Bits are taken from 32-bit little-endian words, least significant first.
    def bit_at(self, position):
        index = position >> 3
        if index >= len(self.data):
            return 0
        return (self.data[index] >> (position & 7)) & 1

    def code(self):
        value = self.bit_at(self.position)
        start = self.position + 1 + self.underflow
        for i in range(15):
            value = (value << 1) | self.bit_at(start + i)
        return value

    def adaptive(self, context):
        return 0 < context < STATIC_FIRST

    def symbol_counts(self, context):
        return self.counts.setdefault(context, [1])

    def total(self, context):
        if context == 0:
            return 256
        if self.adaptive(context):
            return sum(self.symbol_counts(context))
        return context - STATIC_FIRST

    def symbol_range(self, context, symbol):
        """Cumulative frequency and frequency of a symbol."""
        if not self.adaptive(context):
            return symbol - 1, 1
        counts = self.symbol_counts(context)
        return sum(counts[:symbol]), counts[symbol] if symbol < len(counts) else 0

    def symbol_of(self, context, frequency):
        if not self.adaptive(context):
            return frequency + 1
        running = 0
        for symbol, count in enumerate(self.symbol_counts(context)):
            if frequency < running + count:
                return symbol
            running += count
        raise DecodeError("frequency %d past context %d" % (frequency, context))

    def learn(self, context, symbol):
        if not self.adaptive(context) or symbol >= 0xFFFF:
            return
        counts = self.symbol_counts(context)
        while len(counts) <= symbol:
            counts.append(0)
        if sum(counts) >= HALVING_TOTAL:
            counts[:] = [count >> 1 for count in counts]
            counts[0] += 1
        counts[symbol] += 1

    def read_symbol(self, context):
        total = self.total(context)
        if total == 0:
            raise DecodeError("context %d has an empty range" % context)
        width = self.high + 1 - self.low
        frequency = ((self.code() - self.low + 1) * total - 1) // width
        symbol = self.symbol_of(context, frequency)
        cumulative, count = self.symbol_range(context, symbol)
        self.high = self.low + width * (cumulative + count) // total - 1
        self.low = self.low + width * cumulative // total
        self.learn(context, symbol)
        consumed = 0
        while (self.low & 0x8000) == (self.high & 0x8000):
            self.low = (self.low << 1) & 0xFFFF
            self.high = ((self.high << 1) | 1) & 0xFFFF
            consumed += 1
        if consumed:
            consumed += self.underflow
            self.underflow = 0
        while (self.low & 0xC000) == 0x4000 and (self.high & 0xC000) == 0x8000:
            self.low = (self.low << 1) & 0x7FFF
            self.high = ((self.high << 1) | 0x8001) & 0xFFFF
            self.underflow += 1
        self.position += consumed
        return symbol

    def u8(self):
        bits = format(self.read_symbol(0) - 1, "08b")
        return int(bits[::-1], 2)

    def u16(self):
        return self.u8() | self.u8() << 8

    def u32(self):
        return self.u16() | self.u16() << 16

    def u64(self):
        return self.u32() | self.u32() << 32

    def i32(self):
        return struct.unpack("<i", struct.pack("<I", self.u32()))[0]

    def f32(self):
        return struct.unpack("<f", struct.pack("<I", self.u32()))[0]

    def f64(self):
        return struct.unpack("<d", struct.pack("<Q", self.u64()))[0]

    def string(self):
        size = self.u16()
        return bytes(self.u8() for _ in range(size)).decode("utf-8", "replace")

    def pad(self):
        self.position = (self.position + 31) // 32 * 32
        return None

    def cu32(self, context):
        if self.compressed and 0 < context < COMPRESSED_END:
            symbol = self.read_symbol(context)
            if symbol != 0:
                return symbol - 1
            self.escapes += 1
            value = self.u32()
            self.learn(context, (value + 1) & 0xFFFFFFFF)
            return value
        return self.u32()

    def read(self, kind):
        if kind.startswith("cu32:"):
            return self.cu32(int(kind[5:], 0))
        readers = {"u8": self.u8, "u16": self.u16, "u32": self.u32, "u64": self.u64, "i32": self.i32,
                   "f32": self.f32, "f64": self.f64, "str": self.string, "pad": self.pad}
        if kind not in readers:
            raise DecodeError("unknown read %r" % kind)
        return readers[kind]()


def read_sections(data, sections):
    results = []
    for section in sections:
        offset, size = section["offset"], section["size"]
        decoder = Decoder(data[offset:offset + size], section.get("compressed", True))
        values, escaped = [], []
        for index, kind in enumerate(section["reads"]):
            before = decoder.escapes
            value = decoder.read(kind)
            # JSON readers keep integers exact only to 2^53.
            values.append(str(value) if kind == "u64" else value)
            if decoder.escapes != before:
                escaped.append(index)
        results.append({"values": values, "bits": decoder.position, "escaped": escaped})
    return results


def main(argv):
    if len(argv) != 4 or argv[1] != "read":
        sys.stderr.write(__doc__)
        return 2
    try:
        with open(argv[2], "rb") as stream:
            data = stream.read()
        with open(argv[3]) as stream:
            sections = json.load(stream)
        json.dump(read_sections(data, sections), sys.stdout)
    except (OSError, ValueError, KeyError, DecodeError) as error:
        sys.stderr.write("u3ddecode: %s\n" % error)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
