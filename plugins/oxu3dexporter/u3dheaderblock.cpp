/*
 * Serializes the header with zeros for both sizes, which lie 8 and 12 bytes into the data until
 * the file patches them.
 */
#include "u3dheaderblock.h"

#include "u3dbitstream.h"

namespace {

constexpr quint32 g_utf8Encoding = 106;

} // namespace

int U3DHeaderBlock::writeData(U3DBitStream& stream)
{
    stream.writeU16(0);
    stream.writeU16(0);
    quint32 profile = 0;
    if (m_extensible)
        profile |= 0x2;
    if (m_noCompression)
        profile |= 0x4;
    if (m_definedUnits)
        profile |= 0x8;
    stream.writeU32(profile);
    stream.writeU32(0);
    stream.writeU64(0);
    stream.writeU32(g_utf8Encoding);
    // Written only when profile bit 0x8 is set; the data is then 8 bytes longer.
    if (m_definedUnits)
        stream.writeF64(m_unitsScalingFactor);
    return 0;
}
