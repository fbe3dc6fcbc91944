/*
 * Turns a material into a lit texture shader block with at most one texture layer, adding the
 * material resource and texture blocks it refers to by name. A texture request first asks the
 * file's resource cache; on a miss the image is loaded, encoded as PNG, declared in a modifier
 * chain and followed by its continuation data, and the name is then recorded for later requests.
 * An empty name means failure all the way up, so the shader is still added, just without a layer.
 */
#include "oxu3dshaderencoder.h"

#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxmaterial.h"
#include "oxmatresource.h"
#include "oxtexture.h"
#include "oxu3doutfile.h"
#include "u3dlittexture.h"
#include "u3dmodifierchain.h"
#include "u3dtexturecontinuation.h"
#include "u3dtexturedeclaration.h"

#include <QBuffer>

namespace {

constexpr int g_colourLayer = 0;
constexpr int g_alphaLayer = 1;

// The image flipped vertically, as PNG bytes.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.mirrored(false, true).save(&buffer, "PNG");
    return bytes;
}

// A colour image fills the red, green and blue channels and any other image only alpha, so the two
// images of a combined texture claim separate channels.
U3DTextureInfo pngInfo(const QByteArray& png, bool colour)
{
    U3DTextureInfo info;
    info.compression = U3DTextureInfo::Png;
    info.red = info.green = info.blue = colour;
    info.alpha = !colour;
    info.byteCount = quint32(png.size());
    return info;
}

} // namespace

void OxU3DShaderEncoder::addShader(const QByteArray& shaderName, OxMaterial* material)
{
    auto shader = std::make_unique<U3DLitTexture>(shaderName, materialResource(material));
    OxTexture* colour = material->getColorMap();
    OxTexture* opacity = material->getOpacityMap();
    U3DTextureInformation layer;
    QByteArray texture;
    // An opacity map decides the layer: with a colour map beside it both go into one combined
    // texture, so the shader needs a single layer either way.
    if (opacity) {
        texture = colour ? combinedTexture(colour, opacity) : opacityTexture(opacity);
        layer.layerIndex = g_alphaLayer;
        layer.alpha = true;
    } else if (colour) {
        texture = colourTexture(colour);
        layer.layerIndex = g_colourLayer;
    }
    // With no map, or one that failed to load, the layer is left unset, so the shader never names
    // a texture that was not declared.
    if (!texture.isEmpty()) {
        layer.textureName = texture;
        layer.blendConstant = 1.0f;
        layer.repeatFirst = layer.repeatSecond = true;
        shader->setLayer(layer);
    }
    m_file.addDeclaration(std::move(shader));
}

QByteArray OxU3DShaderEncoder::materialResource(OxMaterial* material)
{
    QByteArray name = m_file.resources().material(material);
    if (!name.isEmpty())
        return name;
    // Two materials may share a name, so the resource name is made unique and the cache, keyed by
    // the material itself, is what finds it again.
    name = m_file.uniqueName(material->getName().toUtf8() + "_mat");
    m_file.addLateDeclaration(std::make_unique<OxMatResource>(name, *material));
    m_file.resources().recordMaterial(material, name);
    return name;
}

QImage OxU3DShaderEncoder::loadImage(const OxTexture& texture) const
{
    QImage image;
    if (OxImageMgr::loadImage(texture.getFilename(), image, -1) != OxImageMgr::Ok || image.isNull())
        return QImage();
    // Larger images shrink to fit a square and keep their proportions: with a maximum of 1024,
    // 4000 x 2000 becomes 1024 x 512. Smaller ones are never enlarged.
    const int maximum = m_file.maximumImageSize();
    if (m_file.resampleMaps() && (image.width() > maximum || image.height() > maximum))
        image = image.scaled(maximum, maximum, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QByteArray OxU3DShaderEncoder::colourTexture(OxTexture* colour)
{
    return addTexture(TextureKind::Colour, colour, nullptr);
}

QByteArray OxU3DShaderEncoder::opacityTexture(OxTexture* opacity)
{
    return addTexture(TextureKind::Opacity, opacity, nullptr);
}

QByteArray OxU3DShaderEncoder::combinedTexture(OxTexture* colour, OxTexture* opacity)
{
    return addTexture(TextureKind::Combined, colour, opacity);
}

QByteArray OxU3DShaderEncoder::cachedTexture(TextureKind kind, const OxTexture* first, const OxTexture* second) const
{
    const OxU3DResourceCache& resources = m_file.resources();
    switch (kind) {
    case TextureKind::Colour:
        return resources.colourImage(first);
    case TextureKind::Opacity:
        return resources.opacityImage(first);
    case TextureKind::Combined:
        return resources.combinedImage(first, second);
    }
    return QByteArray();
}

// `first` is the colour map, or the opacity map of an opacity texture;
// `second` the opacity map of a combined texture.
QByteArray OxU3DShaderEncoder::addTexture(TextureKind kind, OxTexture* first, OxTexture* second)
{
    // A failed load is not recorded, so asking again for the same texture tries the file again.
    const QByteArray cached = cachedTexture(kind, first, second);
    if (!cached.isEmpty())
        return cached;
    QImage image = loadImage(*first);
    if (image.isNull())
        return QByteArray();
    QImage alpha;
    if (kind == TextureKind::Combined) {
        QImage opacity;
        if (OxImageMgr::loadImage(second->getFilename(), opacity, -1) != OxImageMgr::Ok || opacity.isNull())
            return QByteArray();
        // The declaration has one width and height for both images, so the opacity map is
        // stretched to the colour image's size, which may already be reduced. It bypasses
        // loadImage because this scaling settles its size anyway.
        alpha = opacity.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_Grayscale8);
    }
    if (kind != TextureKind::Opacity)
        image = image.convertToFormat(QImage::Format_RGB32);

    // Named by the image's file name: its path on this machine means nothing to the reader.
    const QString fileName = OxFileIO::getShortFileName(first->getFilename());
    const QByteArray name = m_file.uniqueName((fileName.isEmpty() ? first->getName() : fileName).toUtf8());
    // Indexed by the value of `kind`, so the entries must keep the order of TextureKind.
    static const U3DTextureDeclaration::ImageType types[] = {U3DTextureDeclaration::Rgb, U3DTextureDeclaration::Alpha,
                                                             U3DTextureDeclaration::Rgba};
    auto declaration =
        std::make_unique<U3DTextureDeclaration>(name, quint32(image.width()), quint32(image.height()), types[int(kind)]);
    // The PNG bytes are kept because they are used twice: their size goes into the declaration
    // here and the bytes themselves into the continuations below.
    std::vector<QByteArray> images = {pngOf(image)};
    declaration->addImage(pngInfo(images[0], kind != TextureKind::Opacity));
    if (!alpha.isNull()) {
        images.push_back(pngOf(alpha));
        declaration->addImage(pngInfo(images[1], false));
    }
    // Chain, declaration and continuations carry the same name, which ties them together. A
    // continuation's index is the position of its image in the declaration, so for a combined
    // texture 0 is colour and 1 is opacity.
    auto chain = std::make_unique<U3DModifierChain>(name);
    chain->setChainType(U3DModifierChain::TextureResourceChain);
    chain->append(std::move(declaration));
    m_file.addLateDeclaration(std::move(chain));
    for (size_t i = 0; i < images.size(); ++i)
        m_file.addContinuation(std::make_unique<U3DTextureContinuation>(name, quint32(i), images[i]));

    OxU3DResourceCache& resources = m_file.resources();
    if (kind == TextureKind::Colour)
        resources.recordColourImage(first, name);
    else if (kind == TextureKind::Opacity)
        resources.recordOpacityImage(first, name);
    else
        resources.recordCombinedImage(first, second, name);
    return name;
}
