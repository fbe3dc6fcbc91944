#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <memory>

class FCDAnimationCurve;

// The interpolation codes callers give ICioAnimationCurve::AddKey. They are
// not the codes of property keys nor the kit's own: convert only through
// CioCurveInterpolationFromCode and the curve's own mapping.
enum class CioCurveInterpolation { Linear = 0, Step = 1, Bezier = 2, Tcb = 3 };

// Any code other than 1, 2 and 3 means linear.
CioCurveInterpolation CioCurveInterpolationFromCode(int code);

// One kit animation curve: keys are added to it and it is evaluated.
class TAnimationCurve
    : public TCountedObject<ICioAnimationCurve, CioQueryTable::Class::AnimationCurve, ICioAnimationCurve, ICioUnknown> {
public:
    // curve: not owned; a curve the kit deletes leaves an empty view.
    explicit TAnimationCurve(FCDAnimationCurve* curve);
    ~TAnimationCurve() override;

    float Evaluate(float input) override;
    // Returns the kit key, null when the curve is gone.
    void* AddKey(int interpolation, float input, float output, const float* parameters) override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
