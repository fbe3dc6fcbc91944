#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "futrackedptr.h"

class FCDAnimationCurve;
class FCDParameterAnimatable;

// The animation side of an animatable value: for each component the curves
// that drive it (curves belong to their animation channels and are forgotten
// when released).
class FCOLLADA_EXPORT FCDAnimated : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDAnimated)
public:
    FCDAnimated(FCDocument* document, FCDParameterAnimatable* parameter);

    FCDParameterAnimatable* GetParameter() const { return m_parameter; }
    size_t GetValueCount() const;
    std::string GetQualifier(size_t index) const;
    int32_t GetArrayElement() const;
    // The component whose qualifier is exactly the text; -1 when none.
    int FindQualifier(const std::string& qualifier) const;
    float GetValue(size_t index) const;

    // The first curve of the component, or null.
    FCDAnimationCurve* GetCurve(size_t index) const;
    std::vector<FCDAnimationCurve*> GetCurves(size_t index) const;
    // Replaces the component's curves by this one (none for null).
    void SetCurve(size_t index, FCDAnimationCurve* curve);
    // Appends a curve to the component's curves; false for a component out of range.
    bool AddCurve(size_t index, FCDAnimationCurve* curve);
    bool HasCurve() const;

    // Sets each component that has a curve to the curve's value at the time
    // (a driven curve reads its driver's value instead of the time).
    void Evaluate(float time);

private:
    void EnsureSlots(size_t count) const;

    FCDParameterAnimatable* m_parameter;
    mutable std::vector<std::vector<FUTrackedPtr<FCDAnimationCurve>>> m_curves;
};
