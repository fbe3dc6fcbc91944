#!/usr/bin/env python3
"""Walks the block structure of a Universal 3D file and prints it as JSON.

  u3dwalk.py FILE

Prints {"fileLength", "header", "blocks"}: the header's version, profile,
declaration size, file size, character encoding and meta data; per block its
offset, type, data and meta-data sizes, whether its padding is zero, and what
the walker reads of its data (a priority, a modifier chain's name, type and
nested blocks). Structural faults end the walk with exit code 1.
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from u3ddecode import Decoder, DecodeError  # noqa: E402

HEADER = 0x00443355
PRIORITY_UPDATE = 0xFFFFFF15
MODIFIER_CHAIN = 0xFFFFFF14


class WalkError(Exception):
    pass


def padded(size):
    return (size + 3) // 4 * 4


def read_meta_data(data):
    decoder = Decoder(data)
    entries = []
    for _ in range(decoder.u32()):
        attributes = decoder.u32()
        key = decoder.string()
        value = decoder.u32() if attributes & 0x1 else decoder.string()
        entries.append({"attributes": attributes, "key": key, "value": value})
    return entries


def read_header(block, data):
    decoder = Decoder(data)
    block["version"] = [decoder.u16(), decoder.u16()]
    block["profile"] = decoder.u32()
    block["declarationSize"] = decoder.u32()
    block["fileSize"] = decoder.u64()
    block["encoding"] = decoder.u32()


def read_chain(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["chainType"] = decoder.u32()
    block["attributes"] = decoder.u32()
    decoder.pad()
    block["count"] = decoder.u32()
    start = decoder.position // 8
    block["nested"] = walk_blocks(data, start, len(data), base + start)
    if len(block["nested"]) != block["count"]:
        raise WalkError("chain %r holds %d blocks, says %d" % (block["name"], len(block["nested"]), block["count"]))


# Block readers by type; U3D writer II adds the scene's blocks.
READERS = {
    HEADER: lambda block, data, base: read_header(block, data),
    PRIORITY_UPDATE: lambda block, data, base: block.update(priority=Decoder(data).u32()),
    MODIFIER_CHAIN: read_chain,
}


def walk_blocks(data, start, end, base):
    blocks = []
    offset = start
    while offset < end:
        if offset + 12 > end:
            raise WalkError("block head at %d runs past %d" % (base + offset - start, end))
        block_type, data_size, meta_size = struct.unpack_from("<III", data, offset)
        data_start = offset + 12
        meta_start = data_start + padded(data_size)
        block_end = meta_start + padded(meta_size)
        if block_end > end:
            raise WalkError("block at %d runs past its container" % (base + offset - start))
        padding = data[data_start + data_size:meta_start] + data[meta_start + meta_size:block_end]
        block = {"offset": base + offset - start, "type": block_type, "dataSize": data_size,
                 "metaDataSize": meta_size, "paddingZero": not any(padding)}
        own = data[data_start:data_start + data_size]
        reader = READERS.get(block_type)
        if reader:
            reader(block, own, block["offset"] + 12)
        if meta_size:
            block["metaData"] = read_meta_data(data[meta_start:meta_start + meta_size])
        blocks.append(block)
        offset = block_end
    return blocks


def walk(data):
    blocks = walk_blocks(data, 0, len(data), 0)
    if not blocks or blocks[0]["type"] != HEADER:
        raise WalkError("the file does not start with a header block")
    return {"fileLength": len(data), "header": blocks[0], "blocks": blocks[1:]}


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    try:
        with open(argv[1], "rb") as stream:
            json.dump(walk(stream.read()), sys.stdout)
    except (OSError, WalkError, DecodeError, struct.error) as error:
        sys.stderr.write("u3dwalk: %s\n" % error)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
