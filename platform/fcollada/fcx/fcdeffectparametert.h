/*
 * Defines the typed effect parameters through two templates, one for plain values and one for
 * values that can be animated. The aliases at the end fix the value type, the value kind and the
 * type number together, so GetType tells which value a parameter holds. Plain values change
 * through SetField, animatable ones through the value object itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "fcdeffectparameter.h"
#include "fcdparameteranimatablet.h"

// A parameter holding a plain value: bool, 32-bit integer or string.
template <class T, FCDEffectParameter::Type Kind> class FCDEffectParameterT : public FCDEffectParameter {
public:
    explicit FCDEffectParameterT(FCDocument* document) : FCDEffectParameter(document) {}

    Type GetType() const override { return Kind; }
    const T& GetValue() const { return m_value; }
    void SetValue(const T& value) { SetField(m_value, value); }

private:
    // The braces matter: without them a new bool or integer parameter would hold an indeterminate
    // value.
    T m_value{};
};

// A parameter holding an animatable value: float, vectors (kind 1 for
// colours) or a matrix.
template <class T, int ValueKind, FCDEffectParameter::Type Kind> class FCDEffectParameterAnimatableT : public FCDEffectParameter {
public:
    using ValueType = T;
    // Tells apart parameters that share a type number: FCDEffectParameterVector and
    // FCDEffectParameterColor4 both report VECTOR, but have kinds 0 and 1 and are unrelated
    // classes, so GetType alone does not justify a cast.
    static constexpr int VALUE_KIND = ValueKind;

    // The value is given this parameter as its owner, which is why SetValue below can assign to it
    // directly instead of using SetField.
    explicit FCDEffectParameterAnimatableT(FCDocument* document) : FCDEffectParameter(document), m_value(this) {}

    Type GetType() const override { return Kind; }
    FCDParameterAnimatableT<T, ValueKind>& GetValue() { return m_value; }
    void SetValue(const T& value) { m_value = value; }

private:
    FCDParameterAnimatableT<T, ValueKind> m_value;
};

using FCDEffectParameterBool = FCDEffectParameterT<bool, FCDEffectParameter::BOOLEAN>;
using FCDEffectParameterInt = FCDEffectParameterT<int32_t, FCDEffectParameter::INTEGER>;
using FCDEffectParameterString = FCDEffectParameterT<std::string, FCDEffectParameter::STRING>;
using FCDEffectParameterFloat = FCDEffectParameterAnimatableT<float, 0, FCDEffectParameter::FLOAT>;
using FCDEffectParameterFloat2 = FCDEffectParameterAnimatableT<FMVector2, 0, FCDEffectParameter::FLOAT2>;
using FCDEffectParameterFloat3 = FCDEffectParameterAnimatableT<FMVector3, 0, FCDEffectParameter::FLOAT3>;
using FCDEffectParameterVector = FCDEffectParameterAnimatableT<FMVector4, 0, FCDEffectParameter::VECTOR>;
using FCDEffectParameterColor4 = FCDEffectParameterAnimatableT<FMVector4, 1, FCDEffectParameter::VECTOR>;
using FCDEffectParameterMatrix = FCDEffectParameterAnimatableT<FMMatrix44, 0, FCDEffectParameter::MATRIX>;
