#pragma once

#include <QByteArray>

#include "fbxrecord.h"

// Reads the binary form of our FBX files back into the document tree:
// header, records, raw and deflated arrays, the closing null record and the
// footer. Every offset, length and count is checked against the bytes at
// hand; damaged input raises FbxReadError with the offset and the reason.
class FbxBinaryReader {
public:
    static bool isBinary(const QByteArray& bytes);
    static FbxRecord read(const QByteArray& bytes);
};
