#pragma once

#include <QString>
#include <QtGlobal>

struct OxBridgeRecord;
class OxPolyShape;

// Turns a mesh the modeller sent back into a new shape: the record is read
// and checked whole first (OxBridgeRecordReader), then the shape is made of
// it: vertices back in our unit, the UV set, one standard material per
// material record (or one "default") and the faces in their materials.
class OxBridgeDataReader {
public:
    OxBridgeDataReader(const void* data, qint64 size) : m_data(data), m_size(size) {}

    // A new shape the caller owns, with the record's closing text in `text`;
    // null when there is no data or the record is refused ("Error reading
    // memory map" in the log).
    OxPolyShape* readShape(QString& text) const;

    static OxPolyShape* buildShape(const OxBridgeRecord& record);

private:
    const void* m_data;
    qint64 m_size;
};
