#pragma once

#include <QByteArray>
#include <QImage>

class OxMaterial;
class OxTexture;
class OxU3DOutFile;

// Writes the lit texture shader of a model's material, with the material
// resource and textures it names. Resources and textures are made once per
// file; shaders once per model and material.
class OxU3DShaderEncoder {
public:
    explicit OxU3DShaderEncoder(OxU3DOutFile& file) : m_file(file) {}

    void addShader(const QByteArray& shaderName, OxMaterial* material);

    QByteArray materialResource(OxMaterial* material);
    // The texture's name; empty when its image cannot be loaded, and then no
    // block names it.
    QByteArray colourTexture(OxTexture* colour);
    QByteArray opacityTexture(OxTexture* opacity);
    QByteArray combinedTexture(OxTexture* colour, OxTexture* opacity);

private:
    enum class TextureKind { Colour, Opacity, Combined };
    QByteArray cachedTexture(TextureKind kind, const OxTexture* first, const OxTexture* second) const;
    QByteArray addTexture(TextureKind kind, OxTexture* first, OxTexture* second);
    // The image of a texture, scaled down to the maximum size when the
    // file resamples maps; a null image when it cannot be loaded.
    QImage loadImage(const OxTexture& texture) const;

    OxU3DOutFile& m_file;
};
