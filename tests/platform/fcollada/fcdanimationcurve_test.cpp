#include "fcdanimationcurve.h"

#include <gtest/gtest.h>
#include <vector>

#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationclip.h"
#include "fcdocument.h"
#include "fcdparameteranimatablefloatlist.h"
#include "fcdparameteranimatablet.h"
#include "futrackedptr.h"

namespace {

// Keys (0, 0), (1, 10), (2, 5) of one interpolation; BEZIER keys get tangents
// on the straight lines between them, so they evaluate as LINEAR does.
FCDAnimationCurve* makeThreeKeyCurve(FCDAnimationChannel* channel, FUDaeInterpolation::Interpolation interpolation)
{
    FCDAnimationCurve* curve = channel->AddCurve();
    const float inputs[] = {0, 1, 2}, outputs[] = {0, 10, 5};
    for (int i = 0; i < 3; ++i) {
        FCDAnimationKey* key = curve->AddKey(interpolation);
        key->input = inputs[i];
        key->output = outputs[i];
    }
    if (interpolation == FUDaeInterpolation::BEZIER) {
        curve->GetKey(0)->outTangent = {1.0f / 3, 10.0f / 3};
        curve->GetKey(1)->inTangent = {2.0f / 3, 20.0f / 3};
        curve->GetKey(1)->outTangent = {4.0f / 3, 10.0f - 5.0f / 3};
        curve->GetKey(2)->inTangent = {5.0f / 3, 5.0f + 5.0f / 3};
    }
    return curve;
}

class FCDAnimationCurveTest : public ::testing::Test {
protected:
    FCDocument document;
    FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
};

TEST_F(FCDAnimationCurveTest, InterpolationsBeforeOnBetweenAndAfterTheKeys)
{
    struct Case {
        FUDaeInterpolation::Interpolation interpolation;
        float before, onKey, firstHalf, secondHalf, after;
    };
    const std::vector<Case> cases = {
        {FUDaeInterpolation::STEP, 0, 10, 0, 10, 5},     {FUDaeInterpolation::LINEAR, 0, 10, 5, 7.5f, 5},
        {FUDaeInterpolation::BEZIER, 0, 10, 5, 7.5f, 5}, {FUDaeInterpolation::TCB, 0, 10, 5.3125f, 8.125f, 5},
        {FUDaeInterpolation::NURBS, 0, 10, 5, 7.5f, 5},  {FUDaeInterpolation::UNKNOWN, 0, 10, 5, 7.5f, 5},
    };
    for (const Case& c : cases) {
        const FCDAnimationCurve* curve = makeThreeKeyCurve(channel, c.interpolation);
        const char* name = FUDaeInterpolation::ToString(c.interpolation);
        EXPECT_NEAR(curve->Evaluate(-1.0f), c.before, 1e-4f) << name;
        EXPECT_NEAR(curve->Evaluate(1.0f), c.onKey, 1e-4f) << name;
        EXPECT_NEAR(curve->Evaluate(0.5f), c.firstHalf, 1e-4f) << name;
        EXPECT_NEAR(curve->Evaluate(1.5f), c.secondHalf, 1e-4f) << name;
        EXPECT_NEAR(curve->Evaluate(3.0f), c.after, 1e-4f) << name;
    }
}

TEST_F(FCDAnimationCurveTest, BezierKeysFollowTheirOwnTangents)
{
    // Flat tangents at both ends: x(t) = t, y = 10 (3 t^2 - 2 t^3).
    FCDAnimationCurve* curve = channel->AddCurve();
    FCDAnimationKey* a = curve->AddKey(FUDaeInterpolation::BEZIER);
    a->outTangent = {1.0f / 3, 0};
    FCDAnimationKey* b = curve->AddKey(FUDaeInterpolation::BEZIER);
    b->input = 1;
    b->output = 10;
    b->inTangent = {2.0f / 3, 10};
    for (float t : {0.1f, 0.25f, 0.5f, 0.9f})
        EXPECT_NEAR(curve->Evaluate(t), 10 * (3 * t * t - 2 * t * t * t), 1e-4f) << t;
}

TEST_F(FCDAnimationCurveTest, InfinityModesOnBothSides)
{
    struct Case {
        FUDaeInfinity::Infinity mode;
        float atMinusHalf, atMinusOne, atTwoAndHalf, atThree, atFourAndHalf;
    };
    const std::vector<Case> cases = {
        {FUDaeInfinity::CONSTANT, 0, 0, 5, 5, 5},       {FUDaeInfinity::LINEAR, -5, -10, 2.5f, 0, -7.5f},
        {FUDaeInfinity::CYCLE, 7.5f, 10, 5, 10, 5},     {FUDaeInfinity::CYCLE_RELATIVE, 2.5f, 5, 10, 15, 15},
        {FUDaeInfinity::OSCILLATE, 5, 10, 7.5f, 10, 5},
    };
    for (const Case& c : cases) {
        FCDAnimationCurve* curve = makeThreeKeyCurve(channel, FUDaeInterpolation::LINEAR);
        curve->SetPreInfinity(c.mode);
        curve->SetPostInfinity(c.mode);
        const char* name = FUDaeInfinity::ToString(c.mode);
        EXPECT_NEAR(curve->Evaluate(-0.5f), c.atMinusHalf, 1e-4f) << name;
        EXPECT_NEAR(curve->Evaluate(-1.0f), c.atMinusOne, 1e-4f) << name;
        EXPECT_NEAR(curve->Evaluate(2.5f), c.atTwoAndHalf, 1e-4f) << name;
        EXPECT_NEAR(curve->Evaluate(3.0f), c.atThree, 1e-4f) << name;
        EXPECT_NEAR(curve->Evaluate(4.5f), c.atFourAndHalf, 1e-4f) << name;
    }
}

TEST_F(FCDAnimationCurveTest, EmptyAndSingleKeyCurves)
{
    FCDAnimationCurve* curve = channel->AddCurve();
    EXPECT_EQ(curve->Evaluate(1.0f), 0.0f);
    curve->AddKey(FUDaeInterpolation::LINEAR)->output = 3;
    curve->SetPreInfinity(FUDaeInfinity::CYCLE);
    curve->SetPostInfinity(FUDaeInfinity::LINEAR);
    for (float t : {-2.0f, 0.0f, 7.0f})
        EXPECT_EQ(curve->Evaluate(t), 3.0f) << t;
}

TEST_F(FCDAnimationCurveTest, ADrivenCurveReadsItsDriverInsteadOfTheTime)
{
    FCDParameterAnimatableFloat driven(nullptr), driver(nullptr, 1.5f);
    FCDAnimationCurve* curve = makeThreeKeyCurve(channel, FUDaeInterpolation::LINEAR);
    driven.GetOrCreateAnimated()->SetCurve(0, curve);
    curve->SetDriver(driver.GetOrCreateAnimated(), 0);
    driven.GetAnimated()->Evaluate(0.0f);
    EXPECT_FLOAT_EQ(driven.Get(), 7.5f);
    driver = 0.5f;
    driven.GetAnimated()->Evaluate(100.0f);
    EXPECT_FLOAT_EQ(driven.Get(), 5.0f);
}

TEST_F(FCDAnimationCurveTest, ClipsAndCurvesKnowEachOtherUntilOneGoes)
{
    FCDAnimationClip* clip = document.GetAnimationClipLibrary()->AddEntity();
    clip->SetStart(1);
    clip->SetEnd(2);
    FCDAnimationCurve* first = makeThreeKeyCurve(channel, FUDaeInterpolation::LINEAR);
    FUTrackedPtr<FCDAnimationCurve> second = makeThreeKeyCurve(channel, FUDaeInterpolation::STEP);
    first->AddClip(clip);
    clip->AddClipCurve(second);
    clip->AddClipCurve(first);
    EXPECT_EQ(clip->GetClipCurves(), (std::vector<FCDAnimationCurve*>{first, second}));
    EXPECT_EQ(first->GetClipCount(), 1u);
    EXPECT_EQ(second->GetClip(0), clip);

    second->Release();
    EXPECT_EQ(clip->GetClipCurves(), (std::vector<FCDAnimationCurve*>{first}));
    clip->Release();
    EXPECT_TRUE(first->GetClips().empty());
}

TEST(FCDAnimatedTest, ComponentsQualifiersAndCurves)
{
    FCDocument document;
    FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
    FCDParameterAnimatableVector3 position(nullptr);
    FCDParameterAnimatableColor4 colour(nullptr);
    FCDParameterAnimatableAngleAxis rotation(nullptr);
    FCDParameterAnimatableMatrix44 matrix(nullptr);
    EXPECT_EQ(position.GetComponentCount(), 3u);
    EXPECT_EQ(position.GetQualifier(2), ".Z");
    EXPECT_EQ(colour.GetQualifier(3), ".A");
    EXPECT_EQ(rotation.GetQualifier(3), ".ANGLE");
    EXPECT_EQ(matrix.GetComponentCount(), 16u);
    EXPECT_EQ(matrix.GetQualifier(6), "(1)(2)");
    EXPECT_EQ(position.GetArrayElement(), -1);

    EXPECT_FALSE(position.IsAnimated());
    FCDAnimated* animated = position.GetOrCreateAnimated();
    EXPECT_EQ(animated->FindQualifier(".Y"), 1);
    EXPECT_EQ(animated->FindQualifier(".Q"), -1);
    FCDAnimationCurve* x = channel->AddCurve();
    FCDAnimationCurve* extra = channel->AddCurve();
    EXPECT_TRUE(animated->AddCurve(0, x));
    EXPECT_TRUE(animated->AddCurve(0, extra));
    EXPECT_FALSE(animated->AddCurve(3, x));
    EXPECT_TRUE(position.IsAnimated());
    EXPECT_EQ(animated->GetCurve(0), x);
    EXPECT_EQ(animated->GetCurves(0).size(), 2u);
    animated->SetCurve(0, extra);
    EXPECT_EQ(animated->GetCurves(0), (std::vector<FCDAnimationCurve*>{extra}));
    extra->Release(); // a released curve is forgotten
    EXPECT_EQ(animated->GetCurve(0), nullptr);
    EXPECT_FALSE(position.IsAnimated());
}

TEST(FCDAnimatedTest, FloatListsGrowAndNameTheirElementsByIndex)
{
    FCDParameterAnimatableFloatList list(nullptr);
    EXPECT_EQ(list.GetComponentCount(), 0u);
    list.EnsureSize(4);
    EXPECT_EQ(list.GetValues(), (std::vector<float>{0, 0, 0, 0}));
    list.SetComponent(3, 2.5f);
    list.EnsureSize(2);
    EXPECT_EQ(list.GetComponentCount(), 4u);
    EXPECT_EQ(list.GetComponent(3), 2.5f);
    EXPECT_EQ(list.GetQualifier(3), "(3)");
}

} // namespace
