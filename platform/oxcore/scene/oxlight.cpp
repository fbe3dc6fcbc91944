/*
 * Keeps a light's standard controls as properties and works out its world direction and GL light
 * slot. The value getters and setters here test their property pointer first, so a light built
 * without the controls reads as on, white, intensity 1 and no shadow, and ignores writes.
 */
#include "oxlight.h"

#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxscenekeys.h"

#include <qopengl.h>

using namespace OxSceneKeys;

OxLight::OxLight(const QString& name) : OxNode(name)
{
    m_on = new OxBoolProperty(kLightOn, true, false, true);
    m_color = new OxColorProperty(kLightColor, true, false, 0xFFFFFFFF);
    m_intensity = new OxFloatProperty(kLightIntensity, true, false, 1.0f);
    m_intensity->setMinMax(0.0f, 100.0f);
    m_intensity->setIsClamped(true);
    m_intensity->setDisplayAsPercent(true);
    m_shadowType = new OxEnumProperty(kShadowType, false, false);
    // The items must stay in the order of ShadowType, because create compares the stored value
    // with that enum.
    m_shadowType->addItem(QStringLiteral("None"));
    m_shadowType->addItem(QStringLiteral("Shadow Map"));
    m_shadowType->addItem(QStringLiteral("Raytraced"));
    for (OxProperty* property : std::initializer_list<OxProperty*>{m_on, m_color, m_intensity, m_shadowType}) {
        property->setPath(kLightGroup);
        addProperty(property);
    }
}

OxLight::OxLight(const QString& name, NoStandardControls) : OxNode(name) {}

bool OxLight::isOn() const
{
    return !m_on || m_on->getBoolValue();
}

void OxLight::setOn(bool on)
{
    if (m_on)
        m_on->setBoolValue(on);
}

QColor OxLight::getDiffuseColor() const
{
    return m_color ? m_color->getColorValue() : QColor(Qt::white);
}

void OxLight::setDiffuseColor(const QColor& color)
{
    if (m_color)
        m_color->setColorValue(color);
}

float OxLight::getIntensity() const
{
    return m_intensity ? m_intensity->getValue() : 1.0f;
}

void OxLight::setIntensity(float intensity)
{
    if (m_intensity)
        m_intensity->setValue(intensity);
}

int OxLight::getShadowType() const
{
    return m_shadowType ? m_shadowType->getValue() : None;
}

void OxLight::setShadowType(int type)
{
    if (m_shadowType)
        m_shadowType->setValue(type);
}

OxVec3 OxLight::getWSDirection() const
{
    OxVec3 direction = getLightTransform().transformVector(OxVec3(0, 0, -1));
    // Scale in the transform would change the length, so it is brought back to 1.
    direction.normalize();
    return direction;
}

int OxLight::getLightIndex() const
{
    const OxScene* scene = getScene();
    const int index = scene ? scene->getLightList().indexOf(const_cast<OxLight*>(this)) : -1;
    // GL promises at least eight lights, and that count stands if the query writes nothing. With
    // eight, index 2 gives GL_LIGHT0 + 2 and index 8 gives -1.
    GLint available = 8;
    glGetIntegerv(GL_MAX_LIGHTS, &available);
    return index >= 0 && index < available ? GL_LIGHT0 + index : -1;
}

void OxLight::setGL(int, int, QRect, int, int, bool) {}
