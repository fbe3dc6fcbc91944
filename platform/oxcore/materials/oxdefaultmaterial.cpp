/*
 * Builds a material whose look is a set of properties: the constructor creates each one with its
 * default, registers it through addProperty() and keeps a pointer to it. The getters and setters
 * hold no state of their own but forward to those pointers, so a setter and the matching control
 * from the header change the same object. A texture map belongs to the colour or strength property
 * it goes with, which is why value and map accessors often share one pointer.
 */
#include "oxdefaultmaterial.h"

#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxmaterialkeys.h"

using namespace OxMaterialKeys;

// All the property pointers are filled in here, and the accessors use them without a null check,
// so a property added to the class has to be created here too.
OxDefaultMaterial::OxDefaultMaterial(const QString& name) : OxMaterial(name)
{
    m_diffuseColor = addColor(kDiffuseColor, 0xFFFFFFFF);
    m_diffuseStrength = addStrength(kDiffuseStrength, 1.0f, 0.0f, 1.0f);
    // Colours are QRgb values, 0xAARRGGBB: this one is opaque black, while the other colours start
    // as opaque white.
    m_ambientColor = addColor(kAmbientColor, 0xFF000000);
    m_ambientStrength = addStrength(kAmbientStrength, 1.0f, 0.0f, 1.0f);
    m_specularColor = addColor(kSpecularColor, 0xFFFFFFFF);
    m_specularStrength = addStrength(kSpecularStrength, 1.0f, 0.0f, 1.0f);
    m_glossiness = addStrength(kGlossiness, 0.5f, 0.0f, 1.0f);
    m_reflectionColor = addColor(kReflectionColor, 0xFFFFFFFF);
    m_reflectionStrength = addStrength(kReflectionStrength, 0.0f, 0.0f, 1.0f);
    // The last argument lets the strength itself carry a texture. Only bump, opacity and
    // displacement ask for it; the other strengths keep the default of false.
    m_bumpStrength = addStrength(kBumpStrength, 0.0f, 0.0f, 1.0f, true);
    // The range is wide and signed because this is a distance around zero rather than a 0 to 1
    // strength; the default of -0.01 would not fit the usual limits.
    m_bumpMin = addStrength(kBumpMinimum, -0.01f, -1e6f, 1e6f);
    m_bumpMax = addStrength(kBumpMaximum, 0.01f, -1e6f, 1e6f);
    // An index of 1 is that of empty space, which does not bend light.
    m_ior = addStrength(kIndexOfRefraction, 1.0f, 0.0f, 1e6f);
    m_baseOpacity = addStrength(kBaseOpacity, 1.0f, 0.0f, 1.0f, true);
    m_refractionColor = addColor(kRefractionColor, 0xFFFFFFFF);
    m_refractionStrength = addStrength(kRefractionStrength, 0.0f, 0.0f, 1.0f);
    m_displacement = addStrength(kDisplacementStrength, 0.0f, 0.0f, 1.0f, true);
    m_displacementMin = addStrength(kDisplacementMinimum, -0.1f, -1e6f, 1e6f);
    m_displacementMax = addStrength(kDisplacementMaximum, 0.1f, -1e6f, 1e6f);
    m_normalMap = new OxImageProperty(kNormalMap);
    addProperty(m_normalMap);
    m_multThroughOpacity = new OxBoolProperty(kMultiplyThroughOpacity, false, false, true);
    addProperty(m_multThroughOpacity);
    m_surfaceType = new OxEnumProperty(kSurfaceType);
    // The order here fixes each entry's position, from "Plastic" first to "Glossy (Metallic)"
    // sixth. A new model belongs at the end, since one put in the middle would shift the entries
    // after it.
    for (const char* model : {"Plastic", "Metallic", "Skin", "Glossy (Plastic)", "Matte", "Glossy (Metallic)"})
        m_surfaceType->addItem(QLatin1String(model));
    addProperty(m_surfaceType);
    // Tile counts may be negative or zero, whereas the offsets further down are limited to 0 to 1.
    m_horizontalTiles = addStrength(kHorizontalTiles, 1.0f, -1e6f, 1e6f);
    m_verticalTiles = addStrength(kVerticalTiles, 1.0f, -1e6f, 1e6f);
    m_horizontalOffset = addStrength(kHorizontalOffset, 0.0f, 0.0f, 1.0f);
    m_verticalOffset = addStrength(kVerticalOffset, 0.0f, 0.0f, 1.0f);
}

// Creates a colour property that accepts a texture and registers it, returning the pointer for the
// constructor to keep in its member.
OxColorProperty* OxDefaultMaterial::addColor(const QString& name, QRgb value)
{
    auto* property = new OxColorProperty(name, true, false, value);
    property->setIsMappable(true);
    addProperty(property);
    return property;
}

// The limits and the clamping flag are set on the property, so the setters below pass their
// argument on unchecked and leave the range to it. The starting value goes in before the limits
// are known, so it has to lie within them, as 0.5 does for glossiness in 0 to 1.
OxFloatProperty* OxDefaultMaterial::addStrength(const QString& name, float value, float min, float max, bool mappable)
{
    auto* property = new OxFloatProperty(name, true, false, value);
    property->setMinMax(min, max);
    property->setIsClamped(true);
    property->setIsMappable(mappable);
    addProperty(property);
    return property;
}

// Replaces the base class's fixed white with this material's own colour.
QColor OxDefaultMaterial::getDiffuseColor() const
{
    return m_diffuseColor->getColorValue();
}

void OxDefaultMaterial::setDiffuseColor(const QColor& color)
{
    m_diffuseColor->setColorValue(color);
}

float OxDefaultMaterial::getDiffuseStrength() const
{
    return m_diffuseStrength->getValue();
}

void OxDefaultMaterial::setDiffuseStrength(float strength)
{
    m_diffuseStrength->setValue(strength);
}

QColor OxDefaultMaterial::getAmbientColor() const
{
    return m_ambientColor->getColorValue();
}

void OxDefaultMaterial::setAmbientColor(const QColor& color)
{
    m_ambientColor->setColorValue(color);
}

float OxDefaultMaterial::getAmbientStrength() const
{
    return m_ambientStrength->getValue();
}

void OxDefaultMaterial::setAmbientStrength(float strength)
{
    m_ambientStrength->setValue(strength);
}

QColor OxDefaultMaterial::getSpecularColor() const
{
    return m_specularColor->getColorValue();
}

void OxDefaultMaterial::setSpecularColor(const QColor& color)
{
    m_specularColor->setColorValue(color);
}

float OxDefaultMaterial::getSpecularStrength() const
{
    return m_specularStrength->getValue();
}

void OxDefaultMaterial::setSpecularStrength(float strength)
{
    m_specularStrength->setValue(strength);
}

float OxDefaultMaterial::getGlossinessStrength() const
{
    return m_glossiness->getValue();
}

void OxDefaultMaterial::setGlossinessStrength(float glossiness)
{
    m_glossiness->setValue(glossiness);
}

QColor OxDefaultMaterial::getReflectionColor() const
{
    return m_reflectionColor->getColorValue();
}

void OxDefaultMaterial::setReflectionColor(const QColor& color)
{
    m_reflectionColor->setColorValue(color);
}

float OxDefaultMaterial::getReflectionStrength() const
{
    return m_reflectionStrength->getValue();
}

// Starts at 0 in a new material, unlike the diffuse, ambient and specular strengths, which start
// at 1.
void OxDefaultMaterial::setReflectionStrength(float strength)
{
    m_reflectionStrength->setValue(strength);
}

float OxDefaultMaterial::getBumpStrength() const
{
    return m_bumpStrength->getValue();
}

void OxDefaultMaterial::setBumpStrength(float strength)
{
    m_bumpStrength->setValue(strength);
}

float OxDefaultMaterial::getBumpMin() const
{
    return m_bumpMin->getValue();
}

void OxDefaultMaterial::setBumpMin(float value)
{
    m_bumpMin->setValue(value);
}

float OxDefaultMaterial::getBumpMax() const
{
    return m_bumpMax->getValue();
}

void OxDefaultMaterial::setBumpMax(float value)
{
    m_bumpMax->setValue(value);
}

float OxDefaultMaterial::getIndexOfRefraction() const
{
    return m_ior->getValue();
}

void OxDefaultMaterial::setIndexOfRefraction(float ior)
{
    m_ior->setValue(ior);
}

// Replaces the base class's constant 1.0. The opacity map is kept on the same property.
float OxDefaultMaterial::getBaseOpacity() const
{
    return m_baseOpacity->getValue();
}

void OxDefaultMaterial::setBaseOpacity(float opacity)
{
    m_baseOpacity->setValue(opacity);
}

// The texture of the strength, not of the colour: getColorMap() gives the latter. The ambient,
// specular and reflection pairs are split the same way.
OxTexture* OxDefaultMaterial::getDiffuseValueMap() const
{
    return m_diffuseStrength->getMapValue();
}

OxTexture* OxDefaultMaterial::getAmbientValueMap() const
{
    return m_ambientStrength->getMapValue();
}

OxTexture* OxDefaultMaterial::getSpecularValueMap() const
{
    return m_specularStrength->getMapValue();
}

OxTexture* OxDefaultMaterial::getReflectionValueMap() const
{
    return m_reflectionStrength->getMapValue();
}

OxTexture* OxDefaultMaterial::getRefractionValueMap() const
{
    return m_refractionStrength->getMapValue();
}

// Unlike its neighbours, this one reads the colour property, not the strength.
OxTexture* OxDefaultMaterial::getRefractionColorMap() const
{
    return m_refractionColor->getMapValue();
}

// There is no setter for this map here; it is set through getDisplacementControl().
OxTexture* OxDefaultMaterial::getDisplacementMap() const
{
    return m_displacement->getMapValue();
}

OxTexture* OxDefaultMaterial::getGlossinessValueMap() const
{
    return m_glossiness->getMapValue();
}

// Read-only as well: a new colour goes in through getRefractionColorControl().
QColor OxDefaultMaterial::getRefractionColor() const
{
    return m_refractionColor->getColorValue();
}

OxTexture* OxDefaultMaterial::getColorMap() const
{
    return m_diffuseColor->getMapValue();
}

void OxDefaultMaterial::setColorMap(OxTexture* texture)
{
    m_diffuseColor->setMap(texture);
}

OxTexture* OxDefaultMaterial::getOpacityMap() const
{
    return m_baseOpacity->getMapValue();
}

void OxDefaultMaterial::setOpacityMap(OxTexture* texture)
{
    m_baseOpacity->setMap(texture);
}

// The bump map sits on the bump strength property, so setBumpStrength() and setBumpMap() change
// two sides of one object.
OxTexture* OxDefaultMaterial::getBumpMap() const
{
    return m_bumpStrength->getMapValue();
}

void OxDefaultMaterial::setBumpMap(OxTexture* texture)
{
    m_bumpStrength->setMap(texture);
}

// Kept on the reflection colour; getReflectionValueMap() reads the one on the strength.
OxTexture* OxDefaultMaterial::getReflectionMap() const
{
    return m_reflectionColor->getMapValue();
}

void OxDefaultMaterial::setReflectionMap(OxTexture* texture)
{
    m_reflectionColor->setMap(texture);
}

OxTexture* OxDefaultMaterial::getAmbientMap() const
{
    return m_ambientColor->getMapValue();
}

void OxDefaultMaterial::setAmbientMap(OxTexture* texture)
{
    m_ambientColor->setMap(texture);
}

OxTexture* OxDefaultMaterial::getSpecularMap() const
{
    return m_specularColor->getMapValue();
}

void OxDefaultMaterial::setSpecularMap(OxTexture* texture)
{
    m_specularColor->setMap(texture);
}
