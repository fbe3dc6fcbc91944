#pragma once

#include <cstdint>

#include "fcdentity.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"

// A light. A new light is a white point light of intensity 1 with constant
// attenuation 1, linear and quadratic attenuation 0, fall-off exponent 1 and
// fall-off angle 5 degrees; its outer angle is the fall-off angle (no
// penumbra) and its dropoff 0.
class FCOLLADA_EXPORT FCDLight : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDLight)
public:
    // Of a fixed type, so that a light type this library does not know can be
    // held and written as unknown.
    enum LightType : uint32_t { POINT = 0, SPOT = 1, AMBIENT = 2, DIRECTIONAL = 3 };

    explicit FCDLight(FCDocument* document);

    Type GetType() const override { return LIGHT; }

    LightType GetLightType() const { return m_lightType; }
    void SetLightType(LightType type) { SetField(m_lightType, type); }

    FCDParameterAnimatableColor3& GetColor() { return m_color; }
    FCDParameterAnimatableFloat& GetIntensity() { return m_intensity; }
    FCDParameterAnimatableFloat& GetConstantAttenuationFactor() { return m_constantAttenuation; }
    FCDParameterAnimatableFloat& GetLinearAttenuationFactor() { return m_linearAttenuation; }
    FCDParameterAnimatableFloat& GetQuadraticAttenuationFactor() { return m_quadraticAttenuation; }
    FCDParameterAnimatableFloat& GetFallOffExponent() { return m_fallOffExponent; }
    FCDParameterAnimatableFloat& GetFallOffAngle() { return m_fallOffAngle; }
    FCDParameterAnimatableFloat& GetOuterAngle() { return m_outerAngle; }
    FCDParameterAnimatableFloat& GetDropoff() { return m_dropoff; }

private:
    LightType m_lightType = POINT;
    FCDParameterAnimatableColor3 m_color;
    FCDParameterAnimatableFloat m_intensity, m_constantAttenuation, m_linearAttenuation, m_quadraticAttenuation;
    FCDParameterAnimatableFloat m_fallOffExponent, m_fallOffAngle, m_outerAngle, m_dropoff;
};
