/*
 * Merges per-component curves, splits the merged curve back into one curve per component, and
 * checks that each split curve evaluates like its original. The helpers build the source curves
 * and do the split; expectSameEvaluation ties them together and compares values before, between
 * and after the keys. Original and split curves of a test all hang on one channel of the fixture's
 * document. The last test covers inputs that yield no merged curve.
 */
#include "fcdanimationmulticurve.h"

#include <gtest/gtest.h>
#include <vector>

#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdocument.h"

namespace {

// Reads a merged curve back the way the COLLADA reader reads one sampler
// with outputs and (x, y) tangents of stride d: one curve per component.
std::vector<FCDAnimationCurve*> splitLikeTheReader(const FCDAnimationMultiCurve& merged, FCDAnimationChannel* channel)
{
    std::vector<FCDAnimationCurve*> curves;
    for (size_t c = 0; c < merged.GetDimension(); ++c) {
        // Nothing here deletes the curve, so the returned pointers are good only while the
        // channel's document lives.
        FCDAnimationCurve* curve = channel->AddCurve();
        curve->SetPreInfinity(merged.GetPreInfinity());
        curve->SetPostInfinity(merged.GetPostInfinity());
        for (size_t i = 0; i < merged.GetKeyCount(); ++i) {
            const FCDAnimationMultiKey& source = merged.GetKey(i);
            FCDAnimationKey* key = curve->AddKey(source.interpolation);
            key->input = source.input;
            key->output = source.outputs[c];
            key->inTangent = source.inTangents[c];
            key->outTangent = source.outTangents[c];
        }
        curves.push_back(curve);
    }
    return curves;
}

struct KeyValues {
    float input, output;
    FUDaeInterpolation::Interpolation interpolation;
    FMVector2 inTangent, outTangent;
};

FCDAnimationCurve* curveOf(FCDAnimationChannel* channel, const std::vector<KeyValues>& keys)
{
    FCDAnimationCurve* curve = channel->AddCurve();
    // The two modes differ so that a merge which swapped or dropped one can show up at the sample
    // times outside the keys.
    curve->SetPreInfinity(FUDaeInfinity::CYCLE);
    curve->SetPostInfinity(FUDaeInfinity::OSCILLATE);
    for (const KeyValues& values : keys) {
        FCDAnimationKey* key = curve->AddKey(values.interpolation);
        key->input = values.input;
        key->output = values.output;
        key->inTangent = values.inTangent;
        key->outTangent = values.outTangent;
    }
    return curve;
}

class FCDAnimationMultiCurveTest : public ::testing::Test {
protected:
    // A null entry in originals stands for a component without a curve, which must read as
    // defaults[c] at every time. The function has to return void because the ASSERT_ macros leave
    // it with a plain return.
    void expectSameEvaluation(const std::vector<const FCDAnimationCurve*>& originals, const std::vector<float>& defaults)
    {
        const auto merged = FCDAnimationMultiCurve::MergeCurves(originals, defaults);
        ASSERT_NE(merged, nullptr);
        ASSERT_EQ(merged->GetDimension(), originals.size());
        const std::vector<FCDAnimationCurve*> split = splitLikeTheReader(*merged, channel);
        for (int sample = 0; sample < 100; ++sample) {
            const float time = -2.0f + 7.0f * float(sample) / 99.0f; // before, within and after the keys
            for (size_t c = 0; c < originals.size(); ++c) {
                const float expected = originals[c] != nullptr ? originals[c]->Evaluate(time) : defaults[c];
                EXPECT_NEAR(split[c]->Evaluate(time), expected, 1e-5f) << "component " << c << " at " << time;
            }
        }
    }

    FCDocument document;
    // Initialised from document, so it must stay declared after it.
    FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
};

TEST_F(FCDAnimationMultiCurveTest, ThreeMergedCurvesReadBackEvaluateAsTheOriginals)
{
    using I = FUDaeInterpolation;
    // x, y and z share the key times 0, 1 and 3 and the interpolations, but not the tangents: at
    // time 0 the out tangents reach to 0.2, 0.4 and 0.1. A merge that kept one tangent for all
    // components would fail.
    const FCDAnimationCurve* x = curveOf(
        channel,
        {{0, 0, I::BEZIER, {-0.3f, 1}, {0.2f, -2}}, {1, 4, I::LINEAR, {}, {}}, {3, -1, I::BEZIER, {2.5f, 3}, {3.4f, -1}}});
    const FCDAnimationCurve* y = curveOf(
        channel, {{0, 2, I::BEZIER, {-0.3f, 2}, {0.4f, 5}}, {1, 1, I::LINEAR, {}, {}}, {3, 7, I::BEZIER, {2.9f, 9}, {3.3f, 7}}});
    const FCDAnimationCurve* z = curveOf(channel, {{0, -5, I::BEZIER, {-0.1f, -5}, {0.1f, -4}},
                                                   {1, 0, I::LINEAR, {}, {}},
                                                   {3, 0.5f, I::BEZIER, {2.0f, 0.5f}, {4.0f, 0.5f}}});
    expectSameEvaluation({x, y, z}, {0, 0, 0});
}

TEST_F(FCDAnimationMultiCurveTest, AComponentWithoutACurveKeepsTheValuesCurrentValue)
{
    using I = FUDaeInterpolation;
    const FCDAnimationCurve* x =
        curveOf(channel, {{0, 1, I::BEZIER, {-0.3f, 1}, {0.3f, 2}}, {2, 3, I::STEP, {}, {}}, {3, 0, I::LINEAR, {}, {}}});
    const FCDAnimationCurve* z =
        curveOf(channel, {{0, 4, I::BEZIER, {-0.3f, 0}, {0.5f, 8}}, {2, 2, I::STEP, {}, {}}, {3, 6, I::LINEAR, {}, {}}});
    // The middle component must give 2.5 at all 100 sample times; the zeros beside it belong to
    // components that have curves and never serve as expected values.
    expectSameEvaluation({x, nullptr, z}, {0, 2.5f, 0});
}

TEST_F(FCDAnimationMultiCurveTest, RefusesCurvesOfDifferentLengthsAndEmptyLists)
{
    using I = FUDaeInterpolation;
    const FCDAnimationCurve* two = curveOf(channel, {{0, 0, I::LINEAR, {}, {}}, {1, 1, I::LINEAR, {}, {}}});
    const FCDAnimationCurve* one = curveOf(channel, {{0, 0, I::LINEAR, {}, {}}});
    EXPECT_EQ(FCDAnimationMultiCurve::MergeCurves({two, one}, {0, 0}), nullptr);
    // With no curve there are no keys to take over, so defaults alone do not make a merged curve.
    EXPECT_EQ(FCDAnimationMultiCurve::MergeCurves({nullptr, nullptr}, {0, 0}), nullptr);
}

} // namespace
