// Animated parameters and their curves over kit animatable values.
#include <gtest/gtest.h>

#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdparameteranimatablet.h"
#include "icio.h"
#include "tanimatedparameter.h"
#include "tanimationcurve.h"

namespace {

// A three-component kit value, its animated record and an animation to grow channels in.
struct AnimatedValueFixture {
    // The value has no parent object; its three components give the parameter its value count of
    // 3.
    AnimatedValueFixture() : value(nullptr, FMVector3(1, 2, 3))
    {
        // The library of the kit document owns the animation, so the fixture keeps a plain pointer
        // and does not release it.
        animation = kit.GetAnimationLibrary()->AddEntity();
        animation->SetDaeId("move");
    }

    // Declared first so that it is destroyed last: the value and its animated record go while the
    // kit document still exists.
    FCDocument kit;
    FCDParameterAnimatableVector3 value;
    FCDAnimation* animation = nullptr;

    // Without a channel the parameter has to make one when a curve is first asked for. Parameters
    // made from one fixture share the same animated record, since GetOrCreateAnimated makes it
    // once.
    CioSmartPtr<ICioAnimatedParameter> makeParameter(FCDAnimationChannel* channel = nullptr)
    {
        return CioSmartPtr<ICioAnimatedParameter>(new TAnimatedParameter(animation, channel, value.GetOrCreateAnimated()));
    }
};

FCDAnimationKey* animatedKitKey(ICioAnimationCurve* curve, int interpolation, const float* parameters)
{
    // AddKey hands back the kit's own key, so after the cast a test can read the tangents and the
    // tension values directly. The key lies at input 0.5 with output 2.0.
    return static_cast<FCDAnimationKey*>(curve->AddKey(interpolation, 0.5f, 2.0f, parameters));
}

} // namespace

TEST(CioAnimatedParameter, CurvesAreMadeOncePerComponentInOneChannel)
{
    AnimatedValueFixture fixture;
    CioSmartPtr<ICioAnimatedParameter> parameter = fixture.makeParameter();
    EXPECT_EQ(parameter->GetValueCount(), 3);
    // Indices 3 and -1 lie just outside the range 0 to 2. Both give null, and the channel count
    // below shows that asking for them made nothing.
    EXPECT_EQ(parameter->GetCurve(3), nullptr);
    EXPECT_EQ(parameter->GetCurve(-1), nullptr);
    EXPECT_EQ(fixture.animation->GetChannelCount(), 0u);

    ICioAnimationCurve* x = parameter->GetCurve(0);
    ASSERT_NE(x, nullptr);
    // A second request gives the same object, so a caller can compare curves by pointer.
    EXPECT_EQ(parameter->GetCurve(0), x);
    ASSERT_EQ(fixture.animation->GetChannelCount(), 1u);
    // Component 1 is left out on purpose, so that the component number and the place in the
    // channel differ.
    ICioAnimationCurve* z = parameter->GetCurve(2);
    ASSERT_NE(z, nullptr);
    EXPECT_NE(z, x);
    ASSERT_EQ(fixture.animation->GetChannelCount(), 1u);
    FCDAnimationChannel* channel = fixture.animation->GetChannel(0);
    // Curves stand in the channel in the order they were asked for: component 2 came second and is
    // the channel's curve 1. Component 1 was not asked for and stays unbound in the animated
    // record.
    ASSERT_EQ(channel->GetCurveCount(), 2u);
    EXPECT_EQ(fixture.value.GetAnimated()->GetCurve(0), channel->GetCurve(0));
    EXPECT_EQ(fixture.value.GetAnimated()->GetCurve(2), channel->GetCurve(1));
    EXPECT_EQ(fixture.value.GetAnimated()->GetCurve(1), nullptr);
}

TEST(CioAnimatedParameter, ABoundCurveOrAGivenChannelIsUsed)
{
    AnimatedValueFixture fixture;
    FCDAnimationChannel* given = fixture.animation->AddChannel();
    FCDAnimationCurve* bound = given->AddCurve();
    // Bound before the parameter exists, so GetCurve(1) has to find this curve instead of making
    // one.
    fixture.value.GetOrCreateAnimated()->SetCurve(1, bound);
    CioSmartPtr<ICioAnimatedParameter> parameter = fixture.makeParameter(given);

    ASSERT_NE(parameter->GetCurve(1), nullptr);
    EXPECT_EQ(given->GetCurveCount(), 1u);
    // The key is added to the kit curve behind the parameter's back. Reading 7 through the
    // parameter shows that it views the bound curve and holds no copy. A curve with one key gives
    // that key's output at time 3 as well.
    bound->AddKey(FUDaeInterpolation::STEP)->output = 7.0f;
    EXPECT_FLOAT_EQ(parameter->GetCurve(1)->Evaluate(3.0f), 7.0f);

    // Component 0 has no curve yet, so one is made in the given channel: its curves go from 1 to 2
    // and the animation still has one channel.
    ASSERT_NE(parameter->GetCurve(0), nullptr);
    EXPECT_EQ(fixture.animation->GetChannelCount(), 1u);
    EXPECT_EQ(given->GetCurveCount(), 2u);
}

TEST(CioAnimationCurve, KeyCodesMapToTheKitInterpolationAndParameters)
{
    const float bezier[] = {0.25f, 1.5f, 0.75f, 2.5f};
    const float tcb[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    // Supplies the kit's defaults for the fields that a code must leave alone, so the test does
    // not repeat their numbers.
    const FCDAnimationKey fresh;
    struct Case {
        int code;
        const float* parameters;
        FUDaeInterpolation::Interpolation kit;
    };
    // Codes 1 to 3 have their own interpolation; 0, -4 and 7 fall back to linear, and parameters
    // given with them are ignored. Code 3 comes with and without parameters, because null must
    // keep the default tension values.
    const Case cases[] = {{1, nullptr, FUDaeInterpolation::STEP},  {2, bezier, FUDaeInterpolation::BEZIER},
                          {3, tcb, FUDaeInterpolation::TCB},       {3, nullptr, FUDaeInterpolation::TCB},
                          {0, bezier, FUDaeInterpolation::LINEAR}, {-4, nullptr, FUDaeInterpolation::LINEAR},
                          {7, tcb, FUDaeInterpolation::LINEAR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new fixture for each case, so the curve holds just the key under test.
        AnimatedValueFixture fixture;
        CioSmartPtr<ICioAnimatedParameter> parameter = fixture.makeParameter();
        FCDAnimationKey* key = animatedKitKey(parameter->GetCurve(0), c.code, c.parameters);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->interpolation, c.kit);
        EXPECT_EQ(key->input, 0.5f);
        EXPECT_EQ(key->output, 2.0f);
        // The four floats of a bezier key are the in tangent's x and y, then the out tangent's x
        // and y: 0.25, 1.5, 0.75, 2.5.
        const bool bezierKey = c.kit == FUDaeInterpolation::BEZIER;
        EXPECT_EQ(key->inTangent.x, bezierKey ? 0.25f : fresh.inTangent.x);
        EXPECT_EQ(key->inTangent.y, bezierKey ? 1.5f : fresh.inTangent.y);
        EXPECT_EQ(key->outTangent.x, bezierKey ? 0.75f : fresh.outTangent.x);
        EXPECT_EQ(key->outTangent.y, bezierKey ? 2.5f : fresh.outTangent.y);
        const bool tcbValues = c.kit == FUDaeInterpolation::TCB && c.parameters;
        // Given as tension, bias, continuity, ease in, ease out.
        EXPECT_EQ(key->tension, tcbValues ? 0.1f : fresh.tension);
        EXPECT_EQ(key->bias, tcbValues ? 0.2f : fresh.bias);
        EXPECT_EQ(key->continuity, tcbValues ? 0.3f : fresh.continuity);
        EXPECT_EQ(key->easeIn, tcbValues ? 0.4f : fresh.easeIn);
        EXPECT_EQ(key->easeOut, tcbValues ? 0.5f : fresh.easeOut);
    }
}

TEST(CioAnimationCurve, CodesConvertOnlyThroughTheirOwnNames)
{
    EXPECT_EQ(CioCurveInterpolationFromCode(1), CioCurveInterpolation::Step);
    EXPECT_EQ(CioCurveInterpolationFromCode(2), CioCurveInterpolation::Bezier);
    EXPECT_EQ(CioCurveInterpolationFromCode(3), CioCurveInterpolation::Tcb);
    // 0 and 4 are the neighbours of the range 1 to 3, and both become linear.
    EXPECT_EQ(CioCurveInterpolationFromCode(0), CioCurveInterpolation::Linear);
    EXPECT_EQ(CioCurveInterpolationFromCode(4), CioCurveInterpolation::Linear);
}

TEST(CioAnimatedParameter, AnswersItsOwnNamesOnly)
{
    AnimatedValueFixture fixture;
    CioSmartPtr<ICioAnimatedParameter> parameter = fixture.makeParameter();
    ICioAnimationCurve* curve = parameter->GetCurve(0);
    struct Case {
        ICioUnknown* object;
        const char* name;
        void* expected;
    };
    // The expected addresses are void pointers, so the ICioUnknown rows cast to that base first:
    // the address of a base part may differ from that of the whole object.
    const Case cases[] = {{parameter.Get(), "ICioAnimatedParameter", parameter.Get()},
                          {parameter.Get(), "ICioUnknown", static_cast<ICioUnknown*>(parameter.Get())},
                          {parameter.Get(), "ICioAnimationCurve", nullptr},
                          {parameter.Get(), "ICioDom", nullptr},
                          {curve, "ICioAnimationCurve", curve},
                          {curve, "ICioUnknown", static_cast<ICioUnknown*>(curve)},
                          {curve, "ICioDom", nullptr},
                          {curve, "ICioAnimatedParameter", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* out = nullptr;
        // The answer comes back twice, as the return value and through the out pointer, and both
        // must agree, also when the name is refused.
        EXPECT_EQ(c.object->QueryInterface(c.name, &out), c.expected);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(CioAnimationCurve, ACurveTheKitDeletedIsAnEmptyView)
{
    AnimatedValueFixture fixture;
    CioSmartPtr<ICioAnimatedParameter> parameter = fixture.makeParameter();
    // Holds a reference of its own, so the interface object outlives the kit curve it views.
    CioSmartPtr<ICioAnimationCurve> curve = parameter->GetCurve(0);
    curve->AddKey(1, 0.0f, 4.0f, nullptr);
    EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 4.0f);
    // Releasing the animation deletes its channel and the curve in it. From here the view has
    // nothing behind it: Evaluate gives 0 and AddKey gives null, although the same calls worked
    // just above.
    fixture.kit.GetAnimationLibrary()->GetEntity(0)->Release();
    EXPECT_EQ(curve->Evaluate(1.0f), 0.0f);
    EXPECT_EQ(curve->AddKey(1, 0.0f, 4.0f, nullptr), nullptr);
}
