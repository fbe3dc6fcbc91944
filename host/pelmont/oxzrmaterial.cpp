/*
 * Answers a host's questions about a surface from one of two sources: the accessors of the
 * standard material, or properties found by name. The constructor finds out once whether the
 * material is the standard kind. Apart from getDiffuseColor, getBumpStrength and getBaseOpacity,
 * the channel getters just pass a property name and an accessor to a helper. The helpers differ in
 * order: controlStrength and map go by the kind of material, whereas colour and propertyStrength
 * try the name first.
 */
#include "oxzrmaterial.h"

#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxtexture.h"
#include "oxzrinterfacename.h"
#include "oxzrtext.h"
#include "oxzrvector.h"

OxZRMaterial::OxZRMaterial(OxMaterial* material)
    : OxZRElement(material), m_material(material), m_default(qobject_cast<OxDefaultMaterial*>(material)),
      m_name(material->objectName().toUtf8())
{
}

OxFloatProperty* OxZRMaterial::floatProperty(const char* name) const
{
    // A property of that name but of another type gives null, just like no property.
    return qobject_cast<OxFloatProperty*>(m_material->findProperty(QLatin1String(name)));
}

// The standard material's control, else the float property of the name.
float OxZRMaterial::controlStrength(const char* name, Control control, float fallback) const
{
    // The kind of material decides, not the result: a standard material whose control is null gets
    // the fallback, and the name is not tried. Another kind without a "Diffuse Strength" float
    // property answers that getter's fallback, 1.
    const OxFloatProperty* property = m_default ? (m_default->*control)() : floatProperty(name);
    return property ? property->getValue() : fallback;
}

// A colour property of the name wins over the standard material's colour.
void OxZRMaterial::colour(const char* name, OwnColour own, float rgb[3]) const
{
    // rgb is written in every case; a material that is not standard and lacks the property gives
    // black.
    if (const auto* property = qobject_cast<OxColorProperty*>(m_material->findProperty(QLatin1String(name))))
        oxZRWriteColour(property->getColorValue(), rgb);
    else
        oxZRWriteColour(m_default ? (m_default->*own)() : QColor(Qt::black), rgb);
}

// The standard material's texture of the channel, else the map of the
// property of the name.
OxZRText OxZRMaterial::map(const char* name, OwnMap own, bool floatOnly)
{
    const OxTexture* texture = nullptr;
    // A standard material without a texture in the channel ends up with null, even if it has a
    // mapped property of the name.
    if (m_default) {
        texture = (m_default->*own)();
    } else {
        OxProperty* property = m_material->findProperty(QLatin1String(name));
        // floatOnly, used for bump and opacity, accepts nothing but a float property; otherwise
        // any numeric property will do.
        auto* numeric = floatOnly ? floatProperty(name) : qobject_cast<OxNumericProperty*>(property);
        if (numeric && numeric->isMapped())
            texture = numeric->getMapValue();
    }
    if (!texture)
        return nullptr;
    // The string must outlive this call because its text is handed out. One entry per channel name
    // keeps the bump file name intact when the opacity map is asked for next; asking for the same
    // channel again rewrites its entry.
    QString& fileName = m_fileNames[QByteArray(name)];
    fileName = texture->getFilename();
    return oxZRText(fileName);
}

// The float property of the name wins over the standard material's value.
float OxZRMaterial::propertyStrength(const char* name, OwnValue own) const
{
    // A standard material whose accessor gives 0.4 answers 0.7 if it also has a float property of
    // the name with the value 0.7.
    if (const OxFloatProperty* property = floatProperty(name))
        return property->getValue();
    return m_default ? (m_default->*own)() : 0.0f;
}

bool OxZRMaterial::isSameMaterial(IOxZRMaterial* other)
{
    // Two wrappers of one core material count as the same. A null argument or another
    // implementation of the interface fails the cast and gives false.
    auto* wrapper = dynamic_cast<OxZRMaterial*>(other);
    return wrapper && wrapper->m_material == m_material;
}

const char* OxZRMaterial::getName()
{
    return m_name.constData();
}

OxZRText OxZRMaterial::getDiffuseColorMap()
{
    return map("Diffuse Color", &OxDefaultMaterial::getColorMap, false);
}

void OxZRMaterial::getDiffuseColor(float rgb[3])
{
    // Asked of the material itself, so no name and no test for the standard kind is needed.
    oxZRWriteColour(m_material->getDiffuseColor(), rgb);
}

float OxZRMaterial::getDiffuseStrength()
{
    return controlStrength("Diffuse Strength", &OxDefaultMaterial::getDiffuseStrengthControl, 1.0f);
}

OxZRText OxZRMaterial::getDiffuseStrengthMap()
{
    return map("Diffuse Strength", &OxDefaultMaterial::getDiffuseValueMap, false);
}

void OxZRMaterial::getAmbientColor(float rgb[3])
{
    colour("Ambient Color", &OxDefaultMaterial::getAmbientColor, rgb);
}

float OxZRMaterial::getAmbientStrength()
{
    return controlStrength("Ambient Strength", &OxDefaultMaterial::getAmbientStrengthControl, 1.0f);
}

OxZRText OxZRMaterial::getAmbientColorMap()
{
    return map("Ambient Color", &OxDefaultMaterial::getAmbientMap, false);
}

OxZRText OxZRMaterial::getAmbientStrengthMap()
{
    return map("Ambient Strength", &OxDefaultMaterial::getAmbientValueMap, false);
}

void OxZRMaterial::getSpecularColor(float rgb[3])
{
    colour("Specular Color", &OxDefaultMaterial::getSpecularColor, rgb);
}

OxZRText OxZRMaterial::getSpecularColorMap()
{
    return map("Specular Color", &OxDefaultMaterial::getSpecularMap, false);
}

float OxZRMaterial::getSpecularStrength()
{
    return controlStrength("Specular Strength", &OxDefaultMaterial::getSpecularStrengthControl, 1.0f);
}

OxZRText OxZRMaterial::getSpecularStrengthMap()
{
    return map("Specular Strength", &OxDefaultMaterial::getSpecularValueMap, false);
}

void OxZRMaterial::getReflectionColor(float rgb[3])
{
    colour("Reflection Color", &OxDefaultMaterial::getReflectionColor, rgb);
}

float OxZRMaterial::getReflectionStrength()
{
    // Tries the property first, unlike the diffuse, ambient, specular and refraction strengths,
    // which take the standard material's control first.
    return propertyStrength("Reflection Strength", &OxDefaultMaterial::getReflectionStrength);
}

OxZRText OxZRMaterial::getReflectionColorMap()
{
    return map("Reflection Color", &OxDefaultMaterial::getReflectionMap, false);
}

OxZRText OxZRMaterial::getReflectionStrengthMap()
{
    return map("Reflection Strength", &OxDefaultMaterial::getReflectionValueMap, false);
}

float OxZRMaterial::getIndexOfRefraction()
{
    // Falls back to 0, where the refraction strength falls back to 1.
    return controlStrength("Index of Refraction", &OxDefaultMaterial::getIndexOfRefractionControl, 0.0f);
}

float OxZRMaterial::getRefractionStrength()
{
    return controlStrength("Refraction Strength", &OxDefaultMaterial::getRefractionStrengthControl, 1.0f);
}

void OxZRMaterial::getRefractionColor(float rgb[3])
{
    colour("Refraction Color", &OxDefaultMaterial::getRefractionColor, rgb);
}

OxZRText OxZRMaterial::getRefractionStrengthMap()
{
    return map("Refraction Strength", &OxDefaultMaterial::getRefractionValueMap, false);
}

OxZRText OxZRMaterial::getRefractionColorMap()
{
    return map("Refraction Color", &OxDefaultMaterial::getRefractionColorMap, false);
}

float OxZRMaterial::getDisplacementStrength()
{
    return controlStrength("Displacement Strength", &OxDefaultMaterial::getDisplacementControl, 0.0f);
}

OxZRText OxZRMaterial::getDisplacementMap()
{
    // Strength and map share one property: its value is the strength, its map the texture.
    return map("Displacement Strength", &OxDefaultMaterial::getDisplacementMap, false);
}

float OxZRMaterial::getGlossiness()
{
    return propertyStrength("Glossiness", &OxDefaultMaterial::getGlossinessStrength);
}

OxZRText OxZRMaterial::getGlossinessMap()
{
    return map("Glossiness", &OxDefaultMaterial::getGlossinessValueMap, false);
}

OxZRText OxZRMaterial::getBumpMap()
{
    return map("Bump Strength", &OxDefaultMaterial::getBumpMap, true);
}

float OxZRMaterial::getBumpStrength()
{
    // Written out because neither helper fits: the standard material comes first, as in
    // controlStrength, but its accessor gives a value and not a control.
    if (m_default)
        return m_default->getBumpStrength();
    const OxFloatProperty* property = floatProperty("Bump Strength");
    return property ? property->getValue() : 0.0f;
}

// The core's opacity strength is its "Base Opacity".
OxZRText OxZRMaterial::getOpacityMap()
{
    return map("Base Opacity", &OxDefaultMaterial::getOpacityMap, true);
}

float OxZRMaterial::getBaseOpacity()
{
    return m_material->getBaseOpacity();
}

void OxZRMaterial::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRMaterial"))
        *out = static_cast<IOxZRMaterial*>(this);
}
