#pragma once

#include "oxbridgerecord.h"

#include <QString>
#include <QtGlobal>

// Reads a mesh the modeller wrote into the data map into plain records,
// touching nothing else. The record is outside input: every read stays inside
// the mapped size, nothing is allocated for a count before its bytes are
// known to be there, and a record whose counts, lengths or indices lie is
// refused whole.
class OxBridgeRecordReader {
public:
    // Material and corner counts above this do not fit the facets' 8-bit fields.
    static constexpr quint32 maxMaterials = 255;
    static constexpr quint32 maxCorners = 255;

    OxBridgeRecordReader(const void* data, qint64 size) : m_data(static_cast<const uchar*>(data)), m_size(data ? size : 0) {}

    // The checked record; false, and `record` empty, when there is no data
    // or the record lies.
    bool readRecord(OxBridgeRecord& record);

private:
    void readMaterials(OxBridgeRecord& record);
    void readFaces(OxBridgeRecord& record);
    void readCorner(OxBridgeRecord& record);

    // Each throws when the bytes asked for reach past the end.
    const uchar* take(qint64 bytes);
    quint32 takeU32();
    float takeF32();
    QString takeString();
    void takeColor(float* channels);
    // A count whose items, `bytesEach` at least, all fit in what is left.
    int takeCount(qint64 bytesEach);

    const uchar* m_data;
    qint64 m_size;
    qint64 m_position = 0;
};
