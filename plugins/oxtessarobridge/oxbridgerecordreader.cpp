/*
 * Parses a little-endian byte block into an OxBridgeRecord, in the fixed order label, vertices,
 * UVs, materials, faces, closing text. Each read ends in take, which checks the bounds and moves
 * m_position on. A bad count or index throws, and readRecord turns that into false. Materials,
 * vertices and UVs have to be read before the faces, whose indices are checked against those
 * arrays.
 */
#include "oxbridgerecordreader.h"

#include <QtEndian>
#include <cstring>
#include <limits>

namespace {

// Why a returned record is refused; the one error type of this reader.
struct OxBridgeReadError {};

// Tag, name count, tag, three floats, map count, tag, three floats, tag and
// float twice, tag, float, map count.
constexpr qint64 kMinMaterialBytes = 1 + 4 + 1 + 12 + 4 + 1 + 12 + 1 + 4 + 1 + 4 + 1 + 4 + 4;
// A face of an unknown tag: the tag and the material index.
constexpr qint64 kMinFaceBytes = 1 + 4;
constexpr quint32 kNoUV = 0xFFFFFFFF;

} // namespace

bool OxBridgeRecordReader::readRecord(OxBridgeRecord& record)
{
    if (!m_data)
        return false;
    // Starting from 0 again lets the same reader be run more than once.
    m_position = 0;
    try {
        record = OxBridgeRecord();
        record.label = takeString();
        // A vertex is three 4-byte floats, so takeCount sees that 12 bytes per vertex are left
        // before the array is resized.
        record.vertices.resize(takeCount(12));
        for (OxVec3& vertex : record.vertices) {
            vertex.x = takeF32();
            vertex.y = takeF32();
            vertex.z = takeF32();
        }
        record.uvs.resize(takeCount(8));
        for (OxPnt2& uv : record.uvs) {
            uv.x = takeF32();
            uv.y = takeF32();
        }
        readMaterials(record);
        readFaces(record);
        record.text = takeString();
        return true;
    } catch (const OxBridgeReadError&) {
        // Drops what was filled in before the error, so the caller never sees half a record.
        record = OxBridgeRecord();
        return false;
    }
}

void OxBridgeRecordReader::readMaterials(OxBridgeRecord& record)
{
    // The minimum adds up to 54 bytes, with both map names and the material name empty. With 100
    // bytes left a count of 1 passes and a count of 2, needing 108, is refused.
    const int count = takeCount(kMinMaterialBytes);
    if (quint32(count) > maxMaterials)
        throw OxBridgeReadError();
    record.materials.resize(count);
    // The tags before each group of fields are not checked.
    for (OxBridgeMaterialRecord& material : record.materials) {
        take(1);
        material.name = takeString();
        take(1);
        takeColor(material.diffuse);
        material.diffuseMap = takeString();
        take(1);
        takeColor(material.specular);
        take(1);
        material.glossiness = takeF32();
        take(1);
        material.transparency = takeF32();
        take(1);
        material.bumpStrength = takeF32();
        material.bumpMap = takeString();
    }
}

void OxBridgeRecordReader::readFaces(OxBridgeRecord& record)
{
    // A record without materials gets the one "default".
    const quint32 materials = quint32(qMax(record.materials.size(), 1));
    record.faces.resize(takeCount(kMinFaceBytes));
    for (OxBridgeFaceRecord& face : record.faces) {
        const char tag = char(*take(1));
        const quint32 material = takeU32();
        if (material >= materials)
            throw OxBridgeReadError();
        face.material = int(material);
        // Corners of successive faces lie end to end: a 'T' face followed by a 'Q' face gets first
        // 0 and count 3, then first 3 and count 4.
        face.first = record.cornerVertices.size();
        // An unknown tag matches no branch and keeps count 0, so no corner is read for it and the
        // next face starts right after its material index.
        if (tag == 'T')
            face.count = 3;
        else if (tag == 'Q')
            face.count = 4;
        else if (tag == 'P')
            face.count = takeCount(12);
        if (quint32(face.count) > maxCorners)
            throw OxBridgeReadError();
        for (int c = 0; c < face.count; ++c)
            readCorner(record);
    }
}

// Takes 12 bytes per corner, the size readFaces passes to takeCount for a 'P' face; the last 4 are
// skipped. Both corner arrays grow by one entry per call, which keeps them the same length.
void OxBridgeRecordReader::readCorner(OxBridgeRecord& record)
{
    const quint32 vertex = takeU32();
    const quint32 uv = takeU32();
    take(4);
    if (vertex >= quint32(record.vertices.size()))
        throw OxBridgeReadError();
    // Without a UV set the UV indices play no part.
    if (record.uvs.isEmpty() || uv == kNoUV)
        record.cornerUVs.append(-1);
    else if (uv < quint32(record.uvs.size()))
        record.cornerUVs.append(int(uv));
    else
        throw OxBridgeReadError();
    record.cornerVertices.append(int(vertex));
}

const uchar* OxBridgeRecordReader::take(qint64 bytes)
{
    // Comparing with the bytes left, not adding to m_position, means a huge request cannot
    // overflow the test.
    if (bytes < 0 || bytes > m_size - m_position)
        throw OxBridgeReadError();
    const uchar* at = m_data + m_position;
    m_position += bytes;
    return at;
}

quint32 OxBridgeRecordReader::takeU32()
{
    return qFromLittleEndian<quint32>(take(4));
}

float OxBridgeRecordReader::takeF32()
{
    const quint32 bits = takeU32();
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

QString OxBridgeRecordReader::takeString()
{
    const int length = takeCount(1);
    return QString::fromLatin1(reinterpret_cast<const char*>(take(length)), length);
}

void OxBridgeRecordReader::takeColor(float* channels)
{
    for (int c = 0; c < 3; ++c)
        channels[c] = takeF32();
}

int OxBridgeRecordReader::takeCount(qint64 bytesEach)
{
    const quint32 count = takeU32();
    // The count is held to the int range first; the product is then formed in 64 bits, where it
    // cannot wrap.
    if (count > quint32(std::numeric_limits<int>::max()) || qint64(count) * bytesEach > m_size - m_position)
        throw OxBridgeReadError();
    return int(count);
}
