#pragma once

#include "oxdescribedbrick.h"
#include "oxparamrecords.h"

// "Shadows - Standard": computes a light's shadow from its shadow map or by
// ray tracing, in the shadow scope of the light root its "shadow" output
// feeds, and publishes how much the point is in shadow as the light's output
// variable __inShadow.
class OxShadowBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxShadowBrick();

    enum ShadowSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:

public:
    // The token "oxshadowmap": the owning light's shadow map, "" for a light
    // without shadows, else "raytrace".
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    enum Member : short { Shadow = 0, ShadowIntensity, ShadowColor, Samples, Blur, Bias, LightColor };
    OxParamRecords m_members{SectionMembers};
};
