#!/usr/bin/env python3
"""Walks the block structure of a Universal 3D file and prints it as JSON.

  u3dwalk.py FILE [IMAGES]

Prints {"fileLength", "header", "blocks"}: the header's version, profile,
declaration size, file size, character encoding and meta data; per block its
offset, type, data and meta-data sizes, whether its padding is zero, and what
the walker reads of its data: priorities; modifier chains with their nested
blocks; model, light and view nodes with their parents; shading modifiers;
light, view, material, shader and texture resources; CLOD mesh declarations
and base meshes (positions, normals, texture coordinates and faces, read
against the declaration of the same name). With IMAGES, every texture image
is saved there as <texture>-<index>.png. Structural faults end the walk with
exit code 1.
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


def read_parents(decoder):
    return [{"name": decoder.string(), "transform": [decoder.f32() for _ in range(16)]}
            for _ in range(decoder.u32())]


def read_node(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["parents"] = read_parents(decoder)
    block["resource"] = decoder.string()
    if block["type"] == 0xFFFFFF22:
        block["visibility"] = decoder.u32()
    elif block["type"] == 0xFFFFFF24:
        block["viewAttributes"] = decoder.u32()
        names = ["near", "far", "fieldOfView", "portWidth", "portHeight", "portX", "portY"]
        block.update({name: decoder.f32() for name in names})
        block["backdrops"] = decoder.u32()
        block["overlays"] = decoder.u32()


def read_shading_modifier(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["chainIndex"] = decoder.u32()
    block["attributes"] = decoder.u32()
    block["shadings"] = [[decoder.string() for _ in range(decoder.u32())] for _ in range(decoder.u32())]


def read_light(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["attributes"] = decoder.u32()
    block["lightType"] = decoder.u8()
    block["colour"] = [decoder.f32() for _ in range(4)]
    block["attenuation"] = [decoder.f32() for _ in range(3)]
    block["spotAngle"] = decoder.f32()
    block["intensity"] = decoder.f32()


def read_view(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    passes = []
    for _ in range(decoder.u32()):
        passes.append({"root": decoder.string(), "renderAttributes": decoder.u32(), "fogMode": decoder.u32(),
                       "fog": [decoder.f32() for _ in range(6)]})
    block["passes"] = passes


def read_material(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["attributes"] = decoder.u32()
    for colour in ("ambient", "diffuse", "specular", "emissive"):
        block[colour] = [decoder.f32() for _ in range(3)]
    block["reflectivity"] = decoder.f32()
    block["opacity"] = decoder.f32()


def read_shader(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["attributes"] = decoder.u32()
    block["alphaReference"] = decoder.f32()
    block["alphaFunction"] = decoder.u32()
    block["colourBlend"] = decoder.u32()
    block["renderPasses"] = decoder.u32()
    block["channels"] = decoder.u32()
    block["alphaChannels"] = decoder.u32()
    block["material"] = decoder.string()
    layers = []
    for _ in range(bin(block["channels"]).count("1")):
        layers.append({"texture": decoder.string(), "intensity": decoder.f32(), "blend": decoder.u8(),
                       "blendSource": decoder.u8(), "blendConstant": decoder.f32(), "mode": decoder.u8(),
                       "transform": [decoder.f32() for _ in range(16)],
                       "wrapTransform": [decoder.f32() for _ in range(16)], "repeat": decoder.u8()})
    block["layers"] = layers


def read_texture_declaration(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["height"] = decoder.u32()
    block["width"] = decoder.u32()
    block["imageType"] = decoder.u8()
    block["images"] = [{"compression": decoder.u8(), "channels": decoder.u8(), "attributes": decoder.u16(),
                        "byteCount": decoder.u32()} for _ in range(decoder.u32())]


def read_texture_continuation(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["imageIndex"] = decoder.u32()
    # The bytes are plain values: they follow the name and index as they are.
    image = data[decoder.position // 8:]
    block["byteCount"] = len(image)
    if IMAGE_FOLDER:
        path = os.path.join(IMAGE_FOLDER, "%s-%d.png" % (os.path.basename(block["name"]), block["imageIndex"]))
        with open(path, "wb") as stream:
            stream.write(image)
        block["image"] = path


def read_clod_declaration(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["chainIndex"] = decoder.u32()
    block["meshAttributes"] = decoder.u32()
    names = ["faceCount", "positionCount", "normalCount", "diffuseCount", "specularCount", "textureCoordinateCount"]
    block.update({name: decoder.u32() for name in names})
    shadings = []
    for _ in range(decoder.u32()):
        attributes = decoder.u32()
        layers = [decoder.u32() for _ in range(decoder.u32())]
        shadings.append({"attributes": attributes, "layerDimensions": layers, "originalId": decoder.u32()})
    block["shadings"] = shadings
    block["resolution"] = [decoder.u32(), decoder.u32()]
    block["quality"] = [decoder.u32() for _ in range(3)]
    block["parameters"] = [decoder.f32() for _ in range(8)]
    block["boneCount"] = decoder.u32()
    DECLARATIONS[block["name"]] = block


def read_clod_base(block, data, base):
    decoder = Decoder(data)
    block["name"] = decoder.string()
    block["chainIndex"] = decoder.u32()
    names = ["faceCount", "positionCount", "normalCount", "diffuseCount", "specularCount", "textureCoordinateCount"]
    counts = {name: decoder.u32() for name in names}
    block.update(counts)
    declaration = DECLARATIONS.get(block["name"])
    if declaration is None:
        raise WalkError("base mesh %r has no declaration before it" % block["name"])
    block["positions"] = [[decoder.f32() for _ in range(3)] for _ in range(counts["positionCount"])]
    block["normals"] = [[decoder.f32() for _ in range(3)] for _ in range(counts["normalCount"])]
    block["textureCoordinates"] = [[decoder.f32() for _ in range(4)] for _ in range(counts["textureCoordinateCount"])]
    exclude_normals = declaration["meshAttributes"] & 1
    faces = []
    for _ in range(counts["faceCount"]):
        shading = decoder.cu32(1)
        if shading >= len(declaration["shadings"]):
            raise WalkError("face of %r uses shading %d of %d" % (block["name"], shading, len(declaration["shadings"])))
        layers = len(declaration["shadings"][shading]["layerDimensions"])
        face = {"shading": shading, "positions": [], "normals": [], "textureCoordinates": []}
        for _ in range(3):
            face["positions"].append(decoder.cu32(0x400 + counts["positionCount"]))
            if not exclude_normals:
                face["normals"].append(decoder.cu32(0x400 + counts["normalCount"]))
            for _ in range(layers):
                face["textureCoordinates"].append(decoder.cu32(0x400 + counts["textureCoordinateCount"]))
        faces.append(face)
    block["faces"] = faces
    block["shadingEscapes"] = decoder.escapes


IMAGE_FOLDER = None
DECLARATIONS = {}

# Block readers by type.
READERS = {
    HEADER: lambda block, data, base: read_header(block, data),
    PRIORITY_UPDATE: lambda block, data, base: block.update(priority=Decoder(data).u32()),
    MODIFIER_CHAIN: read_chain,
    0xFFFFFF22: read_node,
    0xFFFFFF23: read_node,
    0xFFFFFF24: read_node,
    0xFFFFFF31: read_clod_declaration,
    0xFFFFFF3B: read_clod_base,
    0xFFFFFF45: read_shading_modifier,
    0xFFFFFF51: read_light,
    0xFFFFFF52: read_view,
    0xFFFFFF53: read_shader,
    0xFFFFFF54: read_material,
    0xFFFFFF55: read_texture_declaration,
    0xFFFFFF5C: read_texture_continuation,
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
    global IMAGE_FOLDER
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    IMAGE_FOLDER = argv[2] if len(argv) == 3 else None
    try:
        with open(argv[1], "rb") as stream:
            json.dump(walk(stream.read()), sys.stdout)
    except (OSError, WalkError, DecodeError, struct.error) as error:
        sys.stderr.write("u3dwalk: %s\n" % error)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
