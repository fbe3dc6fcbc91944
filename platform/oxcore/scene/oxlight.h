#pragma once

#include "oxnode.h"

#include <QColor>

class OxColorProperty;
class OxEnumProperty;

// A light: on/off, colour, intensity and shadow kind. Lights shine along
// their local -Z axis. The render hooks belong to the renderer framework.
class OXCORE_EXPORT OxLight : public OxNode {
    Q_OBJECT
public:
    enum ShadowType { None = 0, ShadowMap = 1, Raytraced = 2 };
    Q_ENUM(ShadowType)

    explicit OxLight(const QString& name = QString());

    Q_INVOKABLE bool isOn() const;
    Q_INVOKABLE void setOn(bool on);
    Q_INVOKABLE QColor getDiffuseColor() const;
    Q_INVOKABLE void setDiffuseColor(const QColor& color);
    Q_INVOKABLE OxColorProperty* getDiffuseColorControl() const { return m_color; }
    Q_INVOKABLE float getIntensity() const;
    Q_INVOKABLE void setIntensity(float intensity);
    Q_INVOKABLE OxFloatProperty* getIntensityControl() const { return m_intensity; }
    Q_INVOKABLE int getShadowType() const;
    Q_INVOKABLE void setShadowType(int type);
    Q_INVOKABLE virtual bool isDirectional() const { return false; }
    // The direction the light shines in, in world space.
    OxVec3 getWSDirection() const;

private:
    OxBoolProperty* m_on;
    OxColorProperty* m_color;
    OxFloatProperty* m_intensity;
    OxEnumProperty* m_shadowType;
};
