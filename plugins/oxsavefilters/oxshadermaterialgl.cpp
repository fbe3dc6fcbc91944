// The viewport preview of OxShaderMaterial: the diffuse, ambient and
// specular colours and the shininess that its properties suggest, and its
// colour and opacity maps.
#include "oxcolorproperty.h"
#include "oxdrawstyle.h"
#include "oxfloatcolor.h"
#include "oxfloatproperty.h"
#include "oxshadermaterial.h"
#include "oxtexture.h"

#include <qopengl.h>

namespace {

// Null when the element has no property of that name or it is not a float property, so callers
// must test the result.
const OxFloatProperty* floatProperty(const OxElement& element, const char* name)
{
    return qobject_cast<const OxFloatProperty*>(element.findProperty(QLatin1String(name)));
}

// Alpha is scaled as well, which is why setGLMat() sets the diffuse alpha afterwards.
OxFloatColor scaled(OxFloatColor colour, float factor)
{
    return OxFloatColor(colour.r * factor, colour.g * factor, colour.b * factor, colour.a * factor);
}

// A colour from a colour property scaled by a strength property, each used when present.
OxFloatColor previewColor(const OxElement& element, const char* colourName, const char* strengthName)
{
    OxFloatColor colour;
    if (const auto* property = qobject_cast<const OxColorProperty*>(element.findProperty(QLatin1String(colourName))))
        colour = OxFloatColor(property->getColorValue());
    if (const OxFloatProperty* strength = floatProperty(element, strengthName))
        colour = scaled(colour, strength->getValue());
    return colour;
}

bool showsTextures(const OxDrawStyle& style)
{
    return style.shadeStyle() == OxDrawStyle::SmoothShadedStyle || style.shadeStyle() == OxDrawStyle::TextureShadedStyle;
}

// Modulation multiplies the texture with what reaches the unit, so on unit 1 the opacity map is
// applied to the result of unit 0. The unit stays active on return.
void bindModulated(GLenum unit, const OxTexture* map)
{
    glActiveTexture(unit);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, map->getGLTexture());
}

} // namespace

void OxShaderMaterial::setGLMat(const OxDrawStyle& style) const
{
    const OxTexture* colourMap = getColorMap();
    const OxTexture* opacityMap = getOpacityMap();
    const bool multiTexturing = multiTexturingSupported();

    OxFloatColor diffuse(getDiffuseColor());
    if (const OxFloatProperty* strength = floatProperty(*this, "Diffuse Strength"))
        diffuse = scaled(diffuse, strength->getValue());
    const OxFloatColor ambient = previewColor(*this, "Ambient Color", "Ambient Strength");
    const OxFloatColor specular = previewColor(*this, "Specular Color", "Specular Strength");

    // Depth writes stop for see-through surfaces so that they do not hide what is drawn behind
    // them later. An opacity of 0.995 without a map still writes depth; 0.5 does not.
    if (opacityMap || getBaseOpacity() < 0.99f)
        glDepthMask(GL_FALSE);
    // Must follow the strength scaling, or a strength of 0.5 would also halve the opacity. The
    // calls below read four floats from `r` onwards, so OxFloatColor must keep r, g, b and a
    // adjacent in that order.
    diffuse.a = getBaseOpacity();
    glColor4fv(&diffuse.r);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, &ambient.r);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, &specular.r);
    // Glossiness wins when both properties exist. A glossiness of 0.5 gives 32, and a roughness of
    // 0.25 gives 48; with neither, the current GL shininess is left as it was.
    if (const OxFloatProperty* glossiness = floatProperty(*this, "Glossiness"))
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, glossiness->getValue() * 64.0f);
    else if (const OxFloatProperty* roughness = floatProperty(*this, "Roughness"))
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, (1.0f - roughness->getValue()) * 64.0f);

    if (!showsTextures(style))
        return;
    // Both maps show only with multitexturing; otherwise the opacity map takes precedence over the
    // colour map. Unit 0 is made active again so that later texture calls address it.
    if (multiTexturing && colourMap && opacityMap) {
        bindModulated(GL_TEXTURE0, colourMap);
        bindModulated(GL_TEXTURE1, opacityMap);
        glActiveTexture(GL_TEXTURE0);
    } else if (opacityMap) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, opacityMap->getGLTexture());
    } else if (colourMap) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, colourMap->getGLTexture());
    }
}

// Works out the branch afresh, so it needs the same style and the same maps as the matching
// setGLMat() call.
void OxShaderMaterial::unsetGLMat(const OxDrawStyle& style) const
{
    // Precedes the style test because setGLMat() may turn depth writes off in untextured styles
    // too.
    glDepthMask(GL_TRUE);
    if (!showsTextures(style))
        return;
    const OxTexture* colourMap = getColorMap();
    const OxTexture* opacityMap = getOpacityMap();
    if (multiTexturingSupported() && colourMap && opacityMap) {
        glActiveTexture(GL_TEXTURE1);
        glDisable(GL_TEXTURE_2D);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    } else if (opacityMap) {
        // Leaves the texture matrix at identity and the modelview matrix current.
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glScalef(1.0f, 1.0f, 1.0f);
        glMatrixMode(GL_MODELVIEW);
        glDisable(GL_TEXTURE_2D);
    } else if (colourMap) {
        glDisable(GL_TEXTURE_2D);
    }
}
