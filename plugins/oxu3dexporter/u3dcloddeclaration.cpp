/*
 * Writes the declaration of a mesh from its public fields, which must be filled in before
 * writeData runs.
 */
#include "u3dcloddeclaration.h"

#include "u3dbitstream.h"

namespace {

constexpr quint32 g_qualityFactor = 300;
// Inverse quantisation, normal crease, update and tolerance parameters.
constexpr int g_resourceParameters = 8;

} // namespace

int U3DClodDeclaration::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    stream.writeU32(0);
    stream.writeU32(excludeNormals ? 1 : 0);
    for (quint32 count : {faceCount, positionCount, normalCount, diffuseColourCount, specularColourCount, textureCoordinateCount})
        stream.writeU32(count);
    stream.writeU32(quint32(shadings.count()));
    // Each shading is variable in length: one dimension word follows per texture layer, so a
    // shading with 2 layers takes 5 words and one without layers 3.
    for (const U3DShadingAttributes& shading : shadings) {
        stream.writeU32(shading.attributes);
        stream.writeU32(shading.textureLayerCount);
        for (quint32 layer = 0; layer < shading.textureLayerCount; ++layer)
            stream.writeU32(shading.textureCoordinateDimensions);
        stream.writeU32(shading.originalShadingId);
    }
    // The count appears twice because the base mesh already holds every position, which leaves no
    // range for resolution updates.
    stream.writeU32(positionCount);
    stream.writeU32(positionCount);
    for (int i = 0; i < 3; ++i)
        stream.writeU32(g_qualityFactor);
    for (int i = 0; i < g_resourceParameters; ++i)
        stream.writeF32(1.0f);
    stream.writeU32(0);
    return 0;
}
