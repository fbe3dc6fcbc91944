// The renderer calls of OxMaterial and OxDefaultMaterial.
#include "oxmaterial.h"

#include "oxbakersettings.h"
#include "oxdefaultmaterial.h"
#include "oxrenderer.h"
#include "oxrendersettings.h"
#include "oxtexture.h"
#include "oxtextureconvertorsettings.h"
#include "oxtokenbuffer.h"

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
    return settings.getBakerOptions().bakerFileName;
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
    OxRenderer* renderer = settings.getRenderer();
    OxTokenBuffer params;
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
