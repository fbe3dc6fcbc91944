#pragma once

#include "oxcore_export.h"

#include <QtGlobal>

// The running checksum of a scene file's body. Files of version 1 carry the
// CRC-32 of zlib; later ones the CRC-32C (Castagnoli), which the processor
// computes itself where it has the instruction (SSE 4.2) and sliced tables
// elsewhere. Both start from 0 and chain over consecutive blocks.
class OXCORE_EXPORT OxSceneChecksum {
public:
    enum Kind { Crc32, Crc32c };

    // The kind the files of a (supported) format version carry.
    static Kind kindOfVersion(quint32 version) { return version < 2 ? Crc32 : Crc32c; }
    static quint32 of(Kind kind, const void* data, qint64 size);
    // The CRC-32C of `data` after the block whose checksum is `crc`, through
    // the tables whatever the processor offers, and whether it offers the
    // instruction; both routes give the same values.
    static quint32 crc32cByTable(quint32 crc, const void* data, qint64 size);
    static bool processorComputesCrc32c();

    explicit OxSceneChecksum(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    void add(const void* data, qint64 size);
    quint32 value() const { return m_value; }
    // Four bytes counted as zeros, with `bytesAfter` bytes counted since,
    // now hold `word` (in file order): the checksum changes as though they
    // had held it all along.
    void replaceZeros(const char word[4], qint64 bytesAfter);

private:
    Kind m_kind;
    quint32 m_value = 0;
};
