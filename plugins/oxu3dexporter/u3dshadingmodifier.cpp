/*
 * Writes the modifier's name, two constants and the shader lists, each behind its own count.
 */
#include "u3dshadingmodifier.h"

#include "u3dbitstream.h"

namespace {

constexpr quint32 g_chainIndex = 1;
// Mesh, line, point and glyph shading.
constexpr quint32 g_shadingAttributes = 15;

} // namespace

int U3DShadingModifier::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    stream.writeU32(g_chainIndex);
    stream.writeU32(g_shadingAttributes);
    stream.writeU32(quint32(m_shadings.count()));
    for (const U3DStringList& shaders : m_shadings) {
        // An empty list still writes its 0, so the later lists keep their positions.
        stream.writeU32(quint32(shaders.count()));
        for (const U3DString& shader : shaders)
            stream.writeString(shader);
    }
    return 0;
}
