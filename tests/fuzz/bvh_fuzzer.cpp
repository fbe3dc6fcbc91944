// Runs the BVH reader on any bytes: the header into records, then every
// motion line split over the channel records.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "cbvhreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader bounds joints, depth and channels itself, not the bytes.
    if (size > size_t(std::numeric_limits<int>::max()))
        return 0;
    CBvhReader::Records records;
    CBvhReader reader(records);
    const QList<QByteArray> motion = reader.readText(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    float sum = 0.0f;
    for (const QByteArray& line : motion)
        reader.readMotionLine(
            line, [&](const CBvhReader::BoneValues& values) { sum += values.position.x + values.rotation.y + values.scale.z; });
    for (const std::unique_ptr<CBvhHeader>& record : records)
        CBvhReader::isIgnoredJoint(record->sname);
    return sum == 12345.0f ? 1 : 0;
}
