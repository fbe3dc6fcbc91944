/*
 * Writes a view in which only the name varies; the counts, the fog mode and its values are
 * constants.
 */
#include "u3dview.h"

#include "u3dbitstream.h"

namespace {

constexpr quint32 g_fogMode = 1;

} // namespace

int U3DView::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    stream.writeU32(1);
    stream.writeString(QByteArray());
    stream.writeU32(0);
    stream.writeU32(g_fogMode);
    for (int i = 0; i < 6; ++i)
        stream.writeF32(0.0f);
    return 0;
}
