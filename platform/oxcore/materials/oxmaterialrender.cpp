// The renderer calls of OxMaterial and OxDefaultMaterial.
#include "oxmaterial.h"

#include "oxbakersettings.h"
#include "oxdefaultmaterial.h"
#include "oxfileio.h"
#include "oxrenderer.h"
#include "oxrendersettings.h"
#include "oxtexture.h"
#include "oxtextureconvertorsettings.h"
#include "oxtokenbuffer.h"

#include <QFileInfo>

void OxMaterial::setColorAndOpacity(const OxRenderSettings& settings) const
{
    const QColor diffuse = getDiffuseColor();
    float color[3] = {float(diffuse.redF()), float(diffuse.greenF()), float(diffuse.blueF())};
    const float alpha = getBaseOpacity();
    float opacity[3] = {alpha, alpha, alpha};
    settings.getRenderer()->DiColor(color);
    settings.getRenderer()->DiOpacity(opacity);
}

void OxMaterial::setRender(const OxRenderSettings& settings)
{
    if (!settings.getRenderer())
        return;
    setColorAndOpacity(settings);
    settings.setCurrentMaterial(this);
    setShader(settings);
    settings.setCurrentMaterial(nullptr);
}

void OxMaterial::setBake(const OxBakerSettings& settings)
{
    if (!settings.getRenderer())
        return;
    setColorAndOpacity(settings);
    setBakeShader(settings);
}

void OxMaterial::setTextureConvert(const OxTextureConvertorSettings& settings)
{
    if (!settings.getRenderer())
        return;
    setColorAndOpacity(settings);
    setTextureConvertShader(settings);
}

void OxMaterial::unsetRender(const OxRenderSettings&) {}

void OxMaterial::setShader(const OxRenderSettings& settings)
{
    // An empty name asks the renderer for its default surface.
    settings.getRenderer()->DiSurfaceV(oxDiToken(""), 0, nullptr, nullptr);
}

void OxMaterial::setBakeShader(const OxBakerSettings& settings)
{
    setShader(settings);
}

void OxMaterial::setTextureConvertShader(const OxTextureConvertorSettings& settings)
{
    setShader(settings);
}

QString OxMaterial::getBakeFileName(const OxBakerSettings& settings) const
{
    const OxBakerOptions& options = settings.getBakerOptions();
    // A material that shares its nodes with the one being baked renders without
    // baking: its samples would cover the baked material's texture.
    if (!options.materialNames.isEmpty() && !options.materialNames.contains(getName()))
        return QString();
    // Baked all at once, each material of the bake keeps a file of its own
    // beside the options' one, named after it as the bakers name bake files.
    if (options.bakeSimultaneously && !options.bakeAsOneTexture && options.materialNames.contains(getName()))
        return QFileInfo(options.bakerFileName).path() + QLatin1Char('/') + OxFileIO::sanitizedPathPart(getName()) +
               QStringLiteral(".bake");
    return options.bakerFileName;
}

bool OxMaterial::allowsAutoBake() const
{
    return false;
}

namespace OxMaterialRender {
// The file the renderer reads for a map: its prepared copy when it has one.
QByteArray mapFile(const OxTexture* map)
{
    return (map->getTempFilename().isEmpty() ? map->getFilename() : map->getTempFilename()).toUtf8();
}
} // namespace OxMaterialRender

void OxDefaultMaterial::setShader(const OxRenderSettings& settings)
{
    issueShaders(settings, nullptr);
}

void OxDefaultMaterial::setBakeShader(const OxBakerSettings& settings)
{
    issueShaders(settings, &settings);
}

void OxDefaultMaterial::issueShaders(const OxRenderSettings& settings, const OxBakerSettings* bake) const
{
    OxRenderer* renderer = settings.getRenderer();
    OxTokenBuffer params;
    const QString bakeFile = bake ? getBakeFileName(*bake) : QString();
    if (!bakeFile.isEmpty()) {
        // The surface bakes what it shades into the material's bake file, as bake shaders do.
        params.addString("string BakeFileName", bakeFile.toUtf8());
        params.addString("string BakeType", bake->getBakerOptions().getBakerTypeText().toUtf8());
    }
    params.addFloat("float Kd", getDiffuseStrength());
    params.addFloat("float Ks", getSpecularStrength());
    // The model's ambient term is one strength; the colour scales it by its brightness.
    params.addFloat("float Ka", getAmbientStrength() * float(getAmbientColor().valueF()));
    params.addFloat("float Kr", getReflectionStrength());
    // Glossy surfaces have a small, sharp highlight: roughness 0.21 (dull) to 0.01.
    params.addFloat("float roughness", 0.01f + 0.2f * (1.0f - getGlossinessStrength()));
    params.addColor("color specularcolor", getSpecularColor());
    if (const OxTexture* map = getColorMap())
        params.addString("string texturename", OxMaterialRender::mapFile(map));
    renderer->DiSurfaceV(oxDiToken("oxdefault"), params.count(), params.tokens(), params.params());

    const OxTexture* bump = getBumpMap();
    if (!bump || getBumpStrength() <= 0.0f)
        return;
    // The map's full range moves the surface from the bump minimum to the maximum.
    OxTokenBuffer bumpParams;
    bumpParams.addFloat("float Km", getBumpStrength() * (getBumpMax() - getBumpMin()));
    bumpParams.addString("string texturename", OxMaterialRender::mapFile(bump));
    renderer->DiDisplacementV(oxDiToken("bumpy"), bumpParams.count(), bumpParams.tokens(), bumpParams.params());
}
