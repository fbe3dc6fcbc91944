#pragma once

#include "u3dblock.h"
#include "u3dstring.h"
#include "u3dtextureinformation.h"
#include "u3dtlist.h"

// A lit texture shader: lighting on, no alpha test, colours multiplied,
// naming a material resource and up to eight texture layers.
class U3DLitTexture : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF53;
    U3DLitTexture(const U3DString& name, const U3DString& materialName);
    ~U3DLitTexture() override;

    // A layer of the same index as one already there replaces it.
    void setLayer(const U3DTextureInformation& layer);
    int writeData(U3DBitStream& stream) override;

private:
    U3DString m_name;
    U3DString m_materialName;
    bool m_lighting = true;
    bool m_alphaTest = false;
    bool m_vertexColour = false;
    quint32 m_alphaTestFunction = 7;
    quint32 m_colourBlendFunction = 1;
    U3DTList<U3DTextureInformation*> m_layers;
};
