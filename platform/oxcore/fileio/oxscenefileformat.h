#pragma once

#include <QtGlobal>

// Layout constants of the sectioned binary scene file.
//
// Header: magic (8 bytes), format version (u32), body length (u64), checksum of the body (u32):
// CRC-32 in version 1, CRC-32C from version 2 on (see OxSceneChecksum); both versions read.
// Body: object records. A record is the tag byte, the class name, the object id (u32) and
// sections; a section is its id (i16), its payload length (u32) and the payload; the id
// kSectionListEnd ends the record. All numbers are little-endian.
namespace OxSceneFileFormat {
constexpr char kMagic[8] = {'N', 'U', 'V', 'S', 'C', 'N', '\r', '\n'};
constexpr quint32 kVersion = 2;
constexpr int kHeaderSize = 8 + 4 + 8 + 4;
constexpr quint8 kObjectTag = 0x4F;
constexpr qint16 kSectionListEnd = -1;
// Files stream through a buffer of this size: large enough that the disk sees
// few big transfers, small enough not to count in the memory a save or load needs.
constexpr int kChunkSize = 1 << 20;
// Crafted files must not recurse without bound through embedded objects.
constexpr int kMaxObjectDepth = 200;
} // namespace OxSceneFileFormat
