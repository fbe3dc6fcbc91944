#pragma once

#include "oxnode.h"

#include <QColor>

class OxBakerSettings;
class OxCamera;
class OxColorProperty;
class OxDrawStyle;
class OxEnumProperty;
class OxRenderSettings;

// A light: on/off, colour, intensity and shadow kind. Lights shine along
// their local -Z axis. While a renderer renders, a light issues its own light
// source and, for its shadow-map pass, its own view.
class OXCORE_EXPORT OxLight : public OxNode {
    Q_OBJECT
public:
    enum ShadowType { None = 0, ShadowMap = 1, Raytraced = 2 };
    Q_ENUM(ShadowType)

    explicit OxLight(const QString& name = QString());

    // Lights that are driven by something else override these three and may
    // make none of the standard controls (see the protected constructor).
    Q_INVOKABLE virtual bool isOn() const;
    Q_INVOKABLE void setOn(bool on);
    Q_INVOKABLE virtual QColor getDiffuseColor() const;
    Q_INVOKABLE void setDiffuseColor(const QColor& color);
    Q_INVOKABLE OxColorProperty* getDiffuseColorControl() const { return m_color; }
    Q_INVOKABLE virtual float getIntensity() const;
    Q_INVOKABLE void setIntensity(float intensity);
    Q_INVOKABLE OxFloatProperty* getIntensityControl() const { return m_intensity; }
    Q_INVOKABLE int getShadowType() const;
    Q_INVOKABLE void setShadowType(int type);
    Q_INVOKABLE virtual bool isDirectional() const { return false; }
    // The full cone angle in degrees of a spot light, 0 for other lights.
    virtual float getSpreadAngle() const { return 0.0f; }
    // The direction the light shines in, in world space.
    OxVec3 getWSDirection() const;
    // The light's frame in the world; lights that follow something else (the
    // camera's headlight) answer with that.
    virtual OxMatrix3 getLightTransform() const { return getWSTransform(); }

    // Lights that draw themselves in the viewport answer true; the others
    // are drawn as the viewport's light icon.
    virtual bool drawsItself() const { return false; }
    virtual void draw(const OxDrawStyle&) const {}

    // Declares the light source on the settings' renderer and switches it on,
    // when the light is on and visible; `shadowMap` is the shadow-map file the
    // shadow pass made for it, or empty.
    virtual void create(const OxRenderSettings& settings, const QString& shadowMap);
    virtual void bakeCreate(const OxBakerSettings& settings, const QString& shadowMap);
    // Issues the projection and the world-to-light transform of the light's
    // shadow-map pass, before its world block (distant and spot lights only).
    virtual void setShadowTransform(const OxRenderSettings& settings, const OxCamera* camera);
    virtual void setShadowTransform(const OxBakerSettings& settings, const OxCamera* camera);

protected:
    // A light that makes its own properties: none of the standard controls
    // exist, and the control getters answer null.
    enum NoStandardControls { WithoutStandardControls };
    OxLight(const QString& name, NoStandardControls);

    // The built-in light shader the light declares itself with.
    virtual const char* getShaderName() const { return "pointlight"; }

private:
    OxBoolProperty* m_on = nullptr;
    OxColorProperty* m_color = nullptr;
    OxFloatProperty* m_intensity = nullptr;
    OxEnumProperty* m_shadowType = nullptr;
};
