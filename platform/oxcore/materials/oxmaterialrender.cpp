// The renderer calls of OxMaterial and OxDefaultMaterial.
#include "oxmaterial.h"

#include "oxbakersettings.h"
#include "oxdefaultmaterial.h"
#include "oxrenderer.h"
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
    setShader(settings);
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

void OxDefaultMaterial::setShader(const OxRenderSettings& settings)
{
    OxTokenBuffer params;
    params.addFloat("float Kd", getDiffuseStrength());
    params.addFloat("float Ks", getSpecularStrength());
    // The model's ambient term is one strength; the colour scales it by its brightness.
    params.addFloat("float Ka", getAmbientStrength() * float(getAmbientColor().valueF()));
    params.addFloat("float Kr", getReflectionStrength());
    // Glossy surfaces have a small, sharp highlight: roughness 0.21 (dull) to 0.01.
    params.addFloat("float roughness", 0.01f + 0.2f * (1.0f - getGlossinessStrength()));
    params.addColor("color specularcolor", getSpecularColor());
    if (const OxTexture* map = getColorMap()) {
        const QString file = map->getTempFilename().isEmpty() ? map->getFilename() : map->getTempFilename();
        params.addString("string texturename", file.toUtf8());
    }
    settings.getRenderer()->DiSurfaceV(oxDiToken("oxdefault"), params.count(), params.tokens(), params.params());
}
