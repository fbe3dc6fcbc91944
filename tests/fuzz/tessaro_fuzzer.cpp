// Reads any bytes as a mesh record the modeller sent back. The reader must end
// on every input without reading past it, and a record it takes must hold
// only indices inside its own arrays.
#include <cstddef>
#include <cstdint>

#include "oxbridgerecordreader.h"
#include "oxfuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OxBridgeRecord record;
    if (!OxBridgeRecordReader(data, qint64(size)).readRecord(record))
        return 0;
    const int materials = record.materials.isEmpty() ? 1 : record.materials.size();
    fuzzCheck(record.materials.size() <= int(OxBridgeRecordReader::maxMaterials));
    fuzzCheck(record.cornerVertices.size() == record.cornerUVs.size());
    for (const OxBridgeFaceRecord& face : record.faces) {
        fuzzCheck(face.material >= 0 && face.material < materials);
        fuzzCheck(face.count >= 0 && face.count <= int(OxBridgeRecordReader::maxCorners));
        fuzzCheck(face.first >= 0 && face.first + face.count <= record.cornerVertices.size());
    }
    for (int c = 0; c < record.cornerVertices.size(); ++c) {
        fuzzCheck(record.cornerVertices.at(c) >= 0 && record.cornerVertices.at(c) < record.vertices.size());
        fuzzCheck(record.cornerUVs.at(c) >= -1 && record.cornerUVs.at(c) < record.uvs.size());
    }
    return 0;
}
