#pragma once

#include "u3dblock.h"
#include "u3dstring.h"
#include "u3dtlist.h"

// How the faces of one shading of a mesh are drawn.
struct U3DShadingAttributes {
    quint32 attributes = 0;
    quint32 textureLayerCount = 0;
    quint32 textureCoordinateDimensions = 2;
    quint32 originalShadingId = 0;
};

// Declares a CLOD mesh: its maximum counts and shadings. The whole mesh is
// the base mesh: no resolution updates follow and nothing is quantised.
class U3DClodDeclaration : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF31;
    explicit U3DClodDeclaration(const U3DString& name) : U3DBlock(blockType), m_name(name) {}

    int writeData(U3DBitStream& stream) override;

    bool excludeNormals = false;
    quint32 faceCount = 0;
    quint32 positionCount = 0;
    quint32 normalCount = 0;
    quint32 diffuseColourCount = 0;
    quint32 specularColourCount = 0;
    quint32 textureCoordinateCount = 0;
    U3DTList<U3DShadingAttributes> shadings;

private:
    U3DString m_name;
};
