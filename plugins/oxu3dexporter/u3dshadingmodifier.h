#pragma once

#include "u3dblock.h"
#include "u3dstring.h"
#include "u3dstringlist.h"
#include "u3dtlist.h"

// Binds shaders to a model's shadings: one list of shader names per shading.
class U3DShadingModifier : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF45;
    explicit U3DShadingModifier(const U3DString& name) : U3DBlock(blockType), m_name(name) {}

    void addShading(const U3DStringList& shaders) { m_shadings.append(shaders); }
    int writeData(U3DBitStream& stream) override;

private:
    U3DString m_name;
    U3DTList<U3DStringList> m_shadings;
};
