/*
 * Checks the starting values of cameras and lights, how a camera's aspect ratio follows from its
 * view angles, and how a penumbra is turned into a light's two cone angles. Each test builds its
 * own document and takes entities from that document's libraries, so no state passes between
 * tests. The penumbra part runs once with plain numbers and once with an animation curve, which
 * has to end up on the outer angle.
 */
#include "fcdcamera.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdlight.h"
#include "fcdlighttools.h"
#include "fcdocument.h"

namespace {

TEST(FCDCameraTest, Defaults)
{
    FCDocument document;
    FCDCamera* camera = document.GetCameraLibrary()->AddEntity();
    EXPECT_EQ(camera->GetProjection(), FCDCamera::PERSPECTIVE);
    EXPECT_EQ(camera->GetViewX().Get(), 60.0f);
    EXPECT_EQ(camera->GetViewY().Get(), 60.0f);
    EXPECT_EQ(camera->GetAspectRatio().Get(), 1.0f);
    EXPECT_EQ(camera->GetNearZ().Get(), 1.0f);
    EXPECT_EQ(camera->GetFarZ().Get(), 1000.0f);
    // Both angles read 60 above, yet neither flag is set: a default angle does not count as a
    // given one.
    EXPECT_FALSE(camera->HasHorizontalView());
    EXPECT_FALSE(camera->HasVerticalView());
}

TEST(FCDCameraTest, ViewFlagsAndTheAspectRatio)
{
    // One row gives the angles to set and the ratio set before them, then the flags and ratio
    // expected afterwards.
    struct Case {
        bool setX, setY;
        float x, y, aspectGiven;
        bool horizontal, vertical;
        float aspect;
    };
    // Degrees times pi / 360 is half the angle in radians, so this is tan(22.5°) / tan(15°), about
    // 0.4142 / 0.2679 = 1.546. It replaces the given 1.5 only in the row that sets both angles.
    const float both = std::tan(45.0f * 3.14159265f / 360.0f) / std::tan(30.0f * 3.14159265f / 360.0f);
    const std::vector<Case> cases = {
        {true, false, 45, 0, 1.5f, true, false, 1.5f},
        {false, true, 0, 30, 1.5f, false, true, 1.5f},
        {true, true, 45, 30, 1.5f, true, true, both},
        {false, false, 0, 0, 1.5f, false, false, 1.5f},
    };
    for (const Case& c : cases) {
        // A new document for each row keeps the view flags of one row out of the next.
        FCDocument document;
        FCDCamera* camera = document.GetCameraLibrary()->AddEntity();
        camera->SetAspectRatio(c.aspectGiven);
        if (c.setX)
            camera->SetFovX(c.x);
        if (c.setY)
            camera->SetFovY(c.y);
        EXPECT_EQ(camera->HasHorizontalView(), c.horizontal);
        EXPECT_EQ(camera->HasVerticalView(), c.vertical);
        // Ties the two queries to their bits in the flag word: 16 for horizontal, 32 for vertical.
        EXPECT_EQ(camera->GetFlags() & 16u, c.horizontal ? 16u : 0u);
        EXPECT_EQ(camera->GetFlags() & 32u, c.vertical ? 32u : 0u);
        EXPECT_NEAR(camera->GetAspectRatio().Get(), c.aspect, 1e-5f);
    }
    FCDocument document;
    FCDCamera* orthographic = document.GetCameraLibrary()->AddEntity();
    // An orthographic view divides the two sizes directly, 8 / 4 = 2. Treated as angles they would
    // give tan(4°) / tan(2°), about 2.002, and the exact comparison would fail.
    orthographic->SetProjection(FCDCamera::ORTHOGRAPHIC);
    orthographic->SetFovX(8);
    orthographic->SetFovY(4);
    EXPECT_EQ(orthographic->GetAspectRatio().Get(), 2.0f);
    orthographic->SetAspectRatio(3); // a later ratio overrides
    EXPECT_EQ(orthographic->GetAspectRatio().Get(), 3.0f);
}

TEST(FCDLightTest, Defaults)
{
    FCDocument document;
    FCDLight* light = document.GetLightLibrary()->AddEntity();
    EXPECT_EQ(light->GetLightType(), FCDLight::POINT);
    EXPECT_EQ(light->GetColor().Get(), FMVector3(1, 1, 1));
    EXPECT_EQ(light->GetIntensity().Get(), 1.0f);
    EXPECT_EQ(light->GetConstantAttenuationFactor().Get(), 1.0f);
    EXPECT_EQ(light->GetLinearAttenuationFactor().Get(), 0.0f);
    EXPECT_EQ(light->GetQuadraticAttenuationFactor().Get(), 0.0f);
    EXPECT_EQ(light->GetFallOffExponent().Get(), 1.0f);
    EXPECT_EQ(light->GetFallOffAngle().Get(), 5.0f);
    EXPECT_EQ(light->GetOuterAngle().Get(), 5.0f);
    EXPECT_EQ(light->GetDropoff().Get(), 0.0f);
    EXPECT_EQ(light->GetColor().GetQualifier(0), ".R");
    light->SetLightType(FCDLight::DIRECTIONAL);
    // Compared with the bare number, so that renumbering the enum is noticed.
    EXPECT_EQ(light->GetLightType(), 3);
}

} // namespace

namespace {

TEST(FCDLightToolsTest, PenumbraWidensOrNarrowsAndItsAnimationMovesToTheOuterAngle)
{
    struct Case {
        float penumbra, fallOff, outer;
    };
    // Starting from a fall-off angle of 40, a positive penumbra widens the outer angle by twice
    // its value, 40 + 2 * 5 = 50. A negative one leaves the outer angle at 40 and narrows the
    // fall-off to 40 - 2 * 5 = 30.
    const std::vector<Case> cases = {{0, 40, 40}, {5, 40, 50}, {-5, 30, 40}};
    for (const Case& c : cases) {
        FCDocument document;
        FCDLight* light = document.GetLightLibrary()->AddEntity();
        light->SetLightType(FCDLight::SPOT);
        light->GetFallOffAngle() = 40.0f;
        FCDLightTools::LoadPenumbra(light, c.penumbra);
        EXPECT_EQ(light->GetFallOffAngle().Get(), c.fallOff) << c.penumbra;
        EXPECT_EQ(light->GetOuterAngle().Get(), c.outer) << c.penumbra;
    }

    FCDocument document;
    FCDLight* light = document.GetLightLibrary()->AddEntity();
    light->GetFallOffAngle() = 40.0f;
    FCDAnimationCurve* curve = document.GetAnimationLibrary()->AddEntity()->AddChannel()->AddCurve();
    FCDAnimationKey* first = curve->AddKey(FUDaeInterpolation::LINEAR);
    first->output = 0;
    FCDAnimationKey* second = curve->AddKey(FUDaeInterpolation::LINEAR);
    second->input = 1;
    second->output = 10;
    FCDLightTools::LoadPenumbra(light, 0, curve);
    ASSERT_TRUE(light->GetOuterAngle().IsAnimated());
    // Evaluating writes the result into the parameter, which Get then reads. Halfway between
    // outputs 0 and 10 the penumbra is 5, so the outer angle is 40 + 2 * 5 = 50; the curve's
    // values have to be converted, not just moved over.
    light->GetOuterAngle().GetAnimated()->Evaluate(0.5f);
    EXPECT_FLOAT_EQ(light->GetOuterAngle().Get(), 50.0f);
}

} // namespace
