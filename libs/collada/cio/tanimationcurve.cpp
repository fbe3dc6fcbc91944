/*
 * Adds keys to one kit animation curve and evaluates it, holding the curve through a tracked
 * pointer. AddKey turns the caller's integer code into the enum, the enum into the kit's
 * interpolation, and then copies as many parameters as that kind uses. Both operations check the
 * tracked pointer first, so they still answer once the curve is gone.
 */
#include "tanimationcurve.h"

#include "fcdanimationcurve.h"
#include "fcdanimationkey.h"
#include "futrackedptr.h"

struct TAnimationCurve::Record {
    FUTrackedPtr<FCDAnimationCurve> curve;
};

namespace {

FUDaeInterpolation::Interpolation curveKitInterpolation(CioCurveInterpolation interpolation)
{
    switch (interpolation) {
    case CioCurveInterpolation::Step:
        return FUDaeInterpolation::STEP;
    case CioCurveInterpolation::Bezier:
        return FUDaeInterpolation::BEZIER;
    case CioCurveInterpolation::Tcb:
        return FUDaeInterpolation::TCB;
    case CioCurveInterpolation::Linear:
        break;
    }
    return FUDaeInterpolation::LINEAR;
}

// Bezier: in x, in y, out x, out y. TCB: tension, bias, continuity, ease in, ease out.
void setCurveKeyParameters(FCDAnimationKey& key, CioCurveInterpolation interpolation, const float* parameters)
{
    // Bezier reads four floats and TCB five, so the caller's array must be at least that long.
    // Step and linear keys read none.
    if (interpolation == CioCurveInterpolation::Bezier) {
        key.inTangent = FMVector2(parameters[0], parameters[1]);
        key.outTangent = FMVector2(parameters[2], parameters[3]);
    } else if (interpolation == CioCurveInterpolation::Tcb) {
        key.tension = parameters[0];
        // Continuity comes third in the caller's array and bias second, hence the crossed indices.
        key.continuity = parameters[2];
        key.bias = parameters[1];
        key.easeIn = parameters[3];
        key.easeOut = parameters[4];
    }
}

} // namespace

CioCurveInterpolation CioCurveInterpolationFromCode(int code)
{
    switch (code) {
    case 1:
        return CioCurveInterpolation::Step;
    case 2:
        return CioCurveInterpolation::Bezier;
    case 3:
        return CioCurveInterpolation::Tcb;
    default:
        return CioCurveInterpolation::Linear;
    }
}

TAnimationCurve::TAnimationCurve(FCDAnimationCurve* curve) : m_record(new Record)
{
    m_record->curve = curve;
}

TAnimationCurve::~TAnimationCurve() = default;

float TAnimationCurve::Evaluate(float input)
{
    return m_record->curve ? m_record->curve->Evaluate(input) : 0.0f;
}

void* TAnimationCurve::AddKey(int interpolation, float input, float output, const float* parameters)
{
    if (!m_record->curve)
        return nullptr;
    // Code 2, for example, becomes Bezier and then the kit's BEZIER; code 7 falls back to linear.
    const CioCurveInterpolation kind = CioCurveInterpolationFromCode(interpolation);
    FCDAnimationKey* key = m_record->curve->AddKey(curveKitInterpolation(kind));
    key->input = input;
    key->output = output;
    // Without parameters the key keeps the tangents or TCB values the kit gave it.
    if (parameters)
        setCurveKeyParameters(*key, kind, parameters);
    return key;
}
