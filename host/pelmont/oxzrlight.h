/*
 * Declares the light wrapper and the numeric codes of its kinds.
 */
#pragma once

#include "oxzrnode.h"

class OxLight;

// A light: kind, intensity, spread and colour.
class OxZRLight : public OxZRNode, public virtual IOxZRLight {
public:
    OxZRLight(OxLight* light, IOxZRNode* parent);

    OxZRText getLabel() override;
    bool isOn() override;
    int getLightType() override;
    float getIntensity() override;
    float getSpreadAngle() override;
    void getDiffuseColor(float rgb[3]) override;
    void queryInterface(const char* name, void** out) override;

    // getLightType hands these out as plain ints, so changing a number changes what a host
    // receives. Public because lightTypeOf, outside the class, names them.
    enum LightType { Distant = 0, Spot = 1, Point = 2, Other = 3 };

private:
    OxLight* m_light;
    QString m_label;
    LightType m_type;
};
