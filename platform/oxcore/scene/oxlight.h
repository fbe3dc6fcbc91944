#pragma once

#include "oxnode.h"

#include <QColor>
#include <QRect>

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

    // The GL light the light lights the viewport with: GL_LIGHT0 plus its
    // place among the scene's lights, or -1 outside a scene or beyond the
    // lights GL has.
    int getLightIndex() const;
    // Lights that light the viewport themselves answer true: while any of
    // them is on, the viewport sets their GL lights with setGLLighting (and
    // switches them on) in place of its headlight, and puts them back with
    // unsetGLLighting.
    virtual bool setsGLLighting() const { return false; }
    virtual void setGLLighting() {}
    virtual void unsetGLLighting() {}
    // Lights the viewport can look through answer true; setGL then sets the
    // projection and the model-view of that view for the accumulation pass
    // `pass` of `totalPasses`.
    virtual bool canViewThrough() const { return false; }
    virtual void setGL(int width, int height, QRect view, int pass = 0, int totalPasses = 1, bool depthOfField = false);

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
