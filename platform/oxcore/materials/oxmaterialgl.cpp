// The viewport's OpenGL state of OxMaterial.
#include "oxdrawstyle.h"
#include "oxmaterial.h"
#include "oxtexture.h"

#include <qopengl.h>

namespace {
// The texture map bound in this style, or null.
const OxTexture* boundColorMap(const OxMaterial& material, const OxDrawStyle& style)
{
    const OxTexture* map = material.getColorMap();
    return style.shadeStyle() == OxDrawStyle::TextureShadedStyle && map && map->getGLTexture() ? map : nullptr;
}
} // namespace

void OxMaterial::setGLMat(const OxDrawStyle& style) const
{
    // unsetGLMat repeats this test, so the style, the colour map and its GL texture id must stay
    // the same between the two calls, or texturing stays enabled for later drawing.
    if (const OxTexture* map = boundColorMap(*this, style)) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, map->getGLTexture());
        // Modulation multiplies each texel by the colour set below, so an opaque white shows the
        // map unchanged.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    const QColor colour = getViewportColor();
    glColor4f(colour.redF(), colour.greenF(), colour.blueF(), getBaseOpacity());
}

void OxMaterial::unsetGLMat(const OxDrawStyle& style) const
{
    if (boundColorMap(*this, style))
        glDisable(GL_TEXTURE_2D);
}

bool OxMaterial::multiTexturingSupported()
{
    // Stays 0, and so gives false, if the query fails and writes nothing.
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    return units >= 2;
}
