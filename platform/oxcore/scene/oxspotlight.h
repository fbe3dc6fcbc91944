#pragma once

#include "oxdistantlight.h"

// A light from a point, shining within a cone of its spread angle.
class OXCORE_EXPORT OxSpotLight : public OxDistantLight {
    Q_OBJECT
public:
    explicit OxSpotLight(const QString& name = QString());
    bool isDirectional() const override { return false; }
    // The full cone angle in degrees.
    Q_INVOKABLE OxFloatProperty* getSpreadAngleControl() const { return m_spread; }
    float getSpreadAngle() const override;

protected:
    const char* getShaderName() const override { return "spotlight"; }

private:
    OxFloatProperty* m_spread;
};
