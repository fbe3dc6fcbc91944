/*
 * Wraps one value of type T so that it can be read and written whole or component by component,
 * with the component count, access and qualifiers taken from FCDAnimatableTraits<T>. Both write
 * paths, Set and SetComponent, end in MarkChanged, while construction stores the initial value
 * without it.
 */
#pragma once

#include "fcdanimatabletraits.h"
#include "fcdparameteranimatable.h"

// An animatable value of type T; kind 1 marks a colour (qualifiers R, G, B, A).
template <class T, int Kind = 0> class FCDParameterAnimatableT : public FCDParameterAnimatable {
    using Traits = FCDAnimatableTraits<T>;

public:
    explicit FCDParameterAnimatableT(FCDObject* owner, const T& value = T()) : FCDParameterAnimatable(owner), m_value(value) {}

    const T& Get() const { return m_value; }
    operator const T&() const { return m_value; }
    // Sets the value and tells the owner it changed.
    void Set(const T& value)
    {
        m_value = value;
        MarkChanged();
    }
    // Lets a plain assignment such as m_viewX = view go through Set, so it marks the change as the
    // named call does.
    FCDParameterAnimatableT& operator=(const T& value)
    {
        Set(value);
        return *this;
    }

    size_t GetComponentCount() const override { return Traits::count; }
    float GetComponent(size_t index) const override { return index < Traits::count ? Traits::Get(m_value, index) : 0.0f; }
    // An index past the last component changes nothing and marks nothing.
    void SetComponent(size_t index, float value) override
    {
        if (index < Traits::count) {
            Traits::Set(m_value, index, value);
            MarkChanged();
        }
    }
    // Kind affects the qualifier alone; values and components are handled alike for colours and
    // vectors.
    std::string GetQualifier(size_t index) const override { return Traits::Qualifier(index, Kind); }

private:
    T m_value;
};

using FCDParameterAnimatableFloat = FCDParameterAnimatableT<float>;
using FCDParameterAnimatableVector2 = FCDParameterAnimatableT<FMVector2>;
using FCDParameterAnimatableVector3 = FCDParameterAnimatableT<FMVector3>;
using FCDParameterAnimatableVector4 = FCDParameterAnimatableT<FMVector4>;
using FCDParameterAnimatableColor3 = FCDParameterAnimatableT<FMVector3, 1>;
using FCDParameterAnimatableColor4 = FCDParameterAnimatableT<FMVector4, 1>;
using FCDParameterAnimatableMatrix44 = FCDParameterAnimatableT<FMMatrix44>;
using FCDParameterAnimatableAngleAxis = FCDParameterAnimatableT<FMAngleAxis>;
