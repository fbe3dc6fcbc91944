#pragma once

#include <QByteArray>

#include "fbxrecord.h"

#include "fbxsdk_export.h"

// The binary form of a document. A 27-byte header ("Kaydara FBX Binary  ",
// 0x00 0x1A 0x00, the version as a little-endian 32-bit integer); each
// record as its end offset, value count and value-list length (32 bits
// each), its name's length (8 bits) and name, the typed values, then its
// nested records closed by a 13-byte null record (also written for a
// record without values, so that it still has its block); a null record
// closes the top level; then the footer. Arrays of more than
// CompressionThreshold bytes are deflated at level 1 (encoding 1), the rest
// stored as they are. Always the same bytes for the same document.
class FBXSDK_EXPORT FbxBinaryWriter {
public:
    static constexpr int CompressionThreshold = 128;
    static constexpr int CompressionLevel = 1;

    // Empty when the document does not fit the format's 32-bit offsets or a name is longer than 255 bytes.
    static QByteArray write(const FbxRecord& document, int version);
};
