/*
 * Keeps at most one texture layer per index and writes the shader in two passes over the layers.
 * The first pass gathers the channel masks, which come before the material name; the second writes
 * each layer's own fields.
 */
#include "u3dlittexture.h"

#include "u3dbitstream.h"

namespace {

// The codes run on from 0x610, so 6 gives 0x616; 7 and everything above give 0x617.
quint32 alphaTestCode(quint32 function)
{
    return function <= 6 ? 0x610 + function : 0x617;
}

// Unknown functions share 0x606 with function 2.
quint32 colourBlendCode(quint32 function)
{
    switch (function) {
    case 0:
        return 0x604;
    case 1:
        return 0x605;
    case 3:
        return 0x607;
    default:
        return 0x606;
    }
}

} // namespace

U3DLitTexture::U3DLitTexture(const U3DString& name, const U3DString& materialName)
    : U3DBlock(blockType), m_name(name), m_materialName(materialName)
{
}

U3DLitTexture::~U3DLitTexture()
{
    // The list holds bare pointers made by setLayer() and does not delete them itself.
    for (U3DTextureInformation* layer : m_layers)
        delete layer;
}

void U3DLitTexture::setLayer(const U3DTextureInformation& layer)
{
    // The index is compared, not the list position, since it selects the layer's bit in the masks.
    for (int i = 0; i < m_layers.count(); ++i) {
        if (m_layers[i]->layerIndex == layer.layerIndex) {
            *m_layers[i] = layer;
            return;
        }
    }
    m_layers.append(new U3DTextureInformation(layer));
}

int U3DLitTexture::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    stream.writeU32((m_lighting ? 0x1 : 0) | (m_alphaTest ? 0x2 : 0) | (m_vertexColour ? 0x4 : 0));
    stream.writeF32(0.0f);
    stream.writeU32(alphaTestCode(m_alphaTestFunction));
    stream.writeU32(colourBlendCode(m_colourBlendFunction));
    stream.writeU32(1);
    quint32 channels = 0;
    quint32 alphaChannels = 0;
    for (const U3DTextureInformation* layer : m_layers) {
        // Layers 0 and 2 give the mask 0x5. The shift needs an index from 0 to 31.
        channels |= 1u << layer->layerIndex;
        if (layer->alpha)
            alphaChannels |= 1u << layer->layerIndex;
    }
    stream.writeU32(channels);
    stream.writeU32(alphaChannels);
    stream.writeString(m_materialName);
    for (const U3DTextureInformation* layer : m_layers) {
        stream.writeString(layer->textureName);
        stream.writeF32(layer->intensity);
        // A blend function or texture mode out of range is written as 0.
        stream.writeU8(layer->blendFunction <= U3DTextureInformation::Blend ? layer->blendFunction : 0);
        stream.writeU8(layer->blendSourceConstant ? 1 : 0);
        stream.writeF32(layer->blendConstant);
        stream.writeU8(layer->textureMode <= 4 ? layer->textureMode : 0);
        for (float value : layer->transform)
            stream.writeF32(value);
        for (float value : layer->wrapTransform)
            stream.writeF32(value);
        stream.writeU8((layer->repeatFirst ? 0x1 : 0) | (layer->repeatSecond ? 0x2 : 0));
    }
    return 0;
}
