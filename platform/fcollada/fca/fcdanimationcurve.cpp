/*
 * Computes a curve's output for an input. Evaluate handles inputs outside the keys by the infinity
 * mode, EvaluateWithin finds the segment by binary search and EvaluateSegment interpolates it.
 * Keys must be in increasing input order: the first and last are taken as the range limits and the
 * search depends on it, yet nothing here sorts them.
 */
#include "fcdanimationcurve.h"

#include <algorithm>
#include <cmath>

#include "fcdanimated.h"
#include "fcdanimationclip.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAnimationCurve, FCDObject)

namespace {

// Cubic Bezier in Bernstein form, giving p0 at s = 0 and p3 at s = 1. It serves input and output
// coordinates alike.
float cubic(float p0, float p1, float p2, float p3, float s)
{
    const float u = 1.0f - s;
    return u * u * u * p0 + 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s * p3;
}

} // namespace

FCDAnimationCurve::FCDAnimationCurve(FCDocument* document, FCDAnimationChannel* parent) : FCDObject(document), m_parent(parent) {}

FCDAnimationCurve::~FCDAnimationCurve() = default;

FCDAnimationKey* FCDAnimationCurve::AddKey(FUDaeInterpolation::Interpolation interpolation)
{
    m_keys.push_back(std::make_unique<FCDAnimationKey>());
    m_keys.back()->interpolation = interpolation;
    SetDirtyFlag();
    // The vector holds pointers to keys, so this address stays valid as more keys are added, until
    // the key is removed or the curve destroyed.
    return m_keys.back().get();
}

void FCDAnimationCurve::RemoveKey(size_t index)
{
    if (index < m_keys.size()) {
        m_keys.erase(m_keys.begin() + long(index));
        SetDirtyFlag();
    }
}

FCDAnimationClip* FCDAnimationCurve::GetClip(size_t index) const
{
    return index < m_clips.size() ? m_clips[index].get() : nullptr;
}

void FCDAnimationCurve::AddClip(FCDAnimationClip* clip)
{
    if (clip == nullptr)
        return;
    for (FCDAnimationClip* known : m_clips)
        if (known == clip)
            return;
    // Must come before the call back to the clip, which calls AddClip again and relies on finding
    // itself in the list.
    m_clips.emplace_back(clip);
    clip->AddClipCurve(this);
    SetDirtyFlag();
}

void FCDAnimationCurve::SetDriver(FCDAnimated* driver, int32_t index)
{
    m_driver = driver;
    m_driverIndex = driver != nullptr ? index : -1;
    SetDirtyFlag();
}

float FCDAnimationCurve::Evaluate(float input) const
{
    if (m_keys.empty())
        return 0.0f;
    const FCDAnimationKey& first = *m_keys.front();
    const FCDAnimationKey& last = *m_keys.back();
    const float span = last.input - first.input;
    if (input >= first.input && input <= last.input)
        return EvaluateWithin(input);
    const bool before = input < first.input;
    const FUDaeInfinity::Infinity mode = before ? m_preInfinity : m_postInfinity;
    // A zero span, as with a single key, has to leave here because the period is divided by it
    // below.
    if (span <= 0.0f || mode == FUDaeInfinity::CONSTANT || mode == FUDaeInfinity::UNKNOWN)
        return before ? first.output : last.output;
    if (mode == FUDaeInfinity::LINEAR) {
        if (m_keys.size() < 2)
            return before ? first.output : last.output;
        const FCDAnimationKey& a = before ? first : *m_keys[m_keys.size() - 2];
        const FCDAnimationKey& b = before ? *m_keys[1] : last;
        const float slope = (b.output - a.output) / (b.input - a.input);
        return before ? first.output - (first.input - input) * slope : last.output + (input - last.input) * slope;
    }
    // floor keeps local within the span on both sides. With keys from 0 to 10, input 23 gives
    // periods 2 and local 3, while input -3 gives periods -1 and local 7.
    const float periods = std::floor((input - first.input) / span);
    const float local = input - first.input - periods * span;
    if (mode == FUDaeInfinity::OSCILLATE) {
        // fmod keeps the sign of its first argument, so fabs is needed to recognise odd periods
        // before the first key. With keys from 0 to 10, input 13 is in period 1 and reads the
        // curve at 7.
        const bool backwards = std::fmod(std::fabs(periods), 2.0f) == 1.0f;
        return EvaluateWithin(first.input + (backwards ? span - local : local));
    }
    const float value = EvaluateWithin(first.input + local);
    // Periods are negative before the first key, so the shift is then subtracted. If the output
    // rises by 5 over the keys, input 23 in the example above adds 10.
    return mode == FUDaeInfinity::CYCLE_RELATIVE ? value + periods * (last.output - first.output) : value;
}

float FCDAnimationCurve::EvaluateWithin(float input) const
{
    // The last key at or before the input starts the segment.
    auto after = std::upper_bound(m_keys.begin(), m_keys.end(), input,
                                  [](float value, const std::unique_ptr<FCDAnimationKey>& key) { return value < key->input; });
    if (after == m_keys.begin())
        return m_keys.front()->output;
    const size_t index = size_t(after - m_keys.begin()) - 1;
    if (index + 1 >= m_keys.size())
        return m_keys.back()->output;
    return EvaluateSegment(index, input);
}

float FCDAnimationCurve::EvaluateSegment(size_t index, float input) const
{
    const FCDAnimationKey& a = *m_keys[index];
    const FCDAnimationKey& b = *m_keys[index + 1];
    const float span = b.input - a.input;
    // Keys at the same input would divide by zero below.
    if (span <= 0.0f)
        return b.output;
    const float s = (input - a.input) / span;
    switch (a.interpolation) {
    case FUDaeInterpolation::STEP:
        return a.output;
    case FUDaeInterpolation::BEZIER: {
        const FMVector2 p1 = a.outTangent;
        const FMVector2 p2 =
            b.interpolation == FUDaeInterpolation::BEZIER ? b.inTangent : FMVector2(b.input - span / 3.0f, b.output);
        const float x1 = std::clamp(p1.x, a.input, b.input);
        const float x2 = std::clamp(p2.x, a.input, b.input);
        // x(t) is monotonic on [0, 1]: bisection finds the parameter.
        float low = 0.0f, high = 1.0f, t = s;
        // low keeps a parameter whose x is below the input and high one whose x is not, and each
        // pass halves the gap. Only x is clamped, so the output may still overshoot both keys.
        for (int i = 0; i < 40; ++i) {
            t = 0.5f * (low + high);
            if (cubic(a.input, x1, x2, b.input, t) < input)
                low = t;
            else
                high = t;
        }
        return cubic(a.output, p1.y, p2.y, b.output, t);
    }
    case FUDaeInterpolation::TCB: {
        // At the ends of the curve the missing neighbour is replaced by the key itself, which
        // makes its difference zero. With zero parameters and outputs 0, 10 and 30, the tangent at
        // 10 is 0.5 * (10 + 20) = 15; without the first key it is 10.
        const FCDAnimationKey& before = index > 0 ? *m_keys[index - 1] : a;
        const FCDAnimationKey& next = index + 2 < m_keys.size() ? *m_keys[index + 2] : b;
        // Outgoing tangent of a and incoming tangent of b over this segment.
        const float outgoing = 0.5f * (1 - a.tension) *
                               ((1 + a.continuity) * (1 + a.bias) * (a.output - before.output) +
                                (1 - a.continuity) * (1 - a.bias) * (b.output - a.output));
        const float incoming = 0.5f * (1 - b.tension) *
                               ((1 - b.continuity) * (1 + b.bias) * (b.output - a.output) +
                                (1 + b.continuity) * (1 - b.bias) * (next.output - b.output));
        // Hermite weights: s = 0 gives exactly a's output and s = 1 exactly b's, as both tangent
        // weights vanish there.
        const float s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.output + (s3 - 2 * s2 + s) * outgoing + (-2 * s3 + 3 * s2) * b.output +
               (s3 - s2) * incoming;
    }
    default:
        return a.output + s * (b.output - a.output);
    }
}
