#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

// Light types: 0 none, 1 ambient, 2 point, 3 spot, 4 directional. Angles in degrees.
class OXACOLLADA_EXPORT ICioLight : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioLight)
    virtual unsigned long SetLightType(int type) = 0;
    virtual unsigned long SetColor(float r, float g, float b) = 0;
    virtual unsigned long SetConstantAttenuation(float value) = 0;
    virtual unsigned long SetLinearAttenuation(float value) = 0;
    virtual unsigned long SetQuadraticAttenuation(float value) = 0;
    // The outer cone follows: a light set through here has no penumbra.
    virtual unsigned long SetFalloffAngle(float degrees) = 0;
    virtual unsigned long SetFalloffExponent(float value) = 0;
    virtual int GetLightType() = 0;
    virtual void GetColor(float* r, float* g, float* b) = 0;
    virtual float GetConstantAttenuation() = 0;
    virtual float GetLinearAttenuation() = 0;
    virtual float GetQuadraticAttenuation() = 0;
    virtual float GetFalloffAngle() = 0;
    virtual float GetFalloffExponent() = 0;
    virtual const char* GetId() = 0;
};

OXACOLLADA_INTERFACE_END
