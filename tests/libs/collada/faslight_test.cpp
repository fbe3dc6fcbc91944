/*
 * Imports lights from short COLLADA texts and checks how their parameters are worked out, which
 * extra nodes are absorbed and how animations follow them. Values in the common technique are read
 * first, and those found in the extra then replace or adjust them. Nodes used this way leave the
 * extra, and a curve aimed at one of them ends up on the light's own parameter. The last test
 * exports an imported light to show that the stored attenuation is written as it is held.
 */
#include "faslight.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "fasexportdocument.h"
#include "fasreportlog.h"
#include "fastestimport.h"
#include "faswritercontext.h"
#include "fcdanimated.h"
#include "fcdanimationcurve.h"
#include "fcdanimationkey.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdlight.h"
#include "fcdocument.h"

namespace {

using Entry = FASReportLog::Entry;
// Expected for a linear or quadratic attenuation that is zero or absent in the common technique.
const float INF = std::numeric_limits<float>::infinity();

// Separate from the import step because the animation tests need the text itself, to combine it
// with an animation.
std::string LightDocument(const std::string& light)
{
    return LibraryText("library_lights", light);
}

// Reads the document from a light library holding the light.
bool ImportLight(FCDocument& document, const std::string& light)
{
    return ImportText(document, LightDocument(light));
}

struct LightCase {
    const char* what;
    std::string light;
    FCDLight::LightType type;
    // constant, linear, quadratic attenuation, intensity, fall-off angle, outer angle
    std::vector<float> values;
    std::vector<Entry> reports;
};

TEST(FASLightTest, TypeParametersAndExtraValuesFollowTheirRules)
{
    // An attenuation below 1 in the common technique is inverted: 0.5 becomes 1 / 0.5 = 2, 2 stays
    // 2 and 0 becomes infinity. The lamp case has no common technique, so its linear and quadratic
    // factors stay 0. The extra's constant attenuation of 0.5 is kept as written. When two extra
    // techniques set the fall-off angle, the later one wins, here 40 over 30 and over the common
    // 20. A penumbra of 5 widens a fall-off angle of 20 on both sides: 20 + 2 * 5 = 30.
    const std::vector<LightCase> cases = {
        {"attenuations below 1 become reciprocals",
         "<light id=\"l\"><technique_common><point><color>1 0.5 0</color><constant_attenuation>1</constant_attenuation>"
         "<linear_attenuation>0.5</linear_attenuation><quadratic_attenuation>2</quadratic_attenuation></point>"
         "</technique_common></light>",
         FCDLight::POINT,
         {1, 2, 2, 1, 5, 5},
         {}},
        {"zero linear attenuation is infinite",
         "<light><technique_common><point><linear_attenuation>0</linear_attenuation></point></technique_common></light>",
         FCDLight::POINT,
         {1, INF, INF, 1, 5, 5},
         {}},
        {"extra values move into the light without reciprocal",
         "<light><technique_common><directional/></technique_common><extra><technique profile=\"MAX3D\">"
         "<intensity>2.5</intensity><constant_attenuation>0.5</constant_attenuation><kept>1</kept>"
         "<outer_cone><deep>3</deep></outer_cone></technique></extra></light>",
         FCDLight::DIRECTIONAL,
         {0.5f, INF, INF, 2.5f, 5, 5},
         {}},
        {"extra values override the common technique",
         "<light><technique_common><spot><falloff_angle>20</falloff_angle></spot></technique_common><extra>"
         "<technique profile=\"A\"><falloff_angle>30</falloff_angle></technique><technique profile=\"B\">"
         "<falloff_angle>40</falloff_angle></technique></extra></light>",
         FCDLight::SPOT,
         {1, INF, INF, 1, 40, 5},
         {}},
        {"penumbra widens the outer angle after the fall-off angle is known",
         "<light><technique_common><spot><falloff_angle>20</falloff_angle></spot></technique_common><extra>"
         "<technique profile=\"MAYA\"><penumbra_angle>5</penumbra_angle></technique></extra></light>",
         FCDLight::SPOT,
         {1, INF, INF, 1, 20, 30},
         {}},
        {"ambient",
         "<light><technique_common><ambient><color>0.1 0.1 0.1</color></ambient></technique_common></light>",
         FCDLight::AMBIENT,
         {1, INF, INF, 1, 5, 5},
         {}},
        {"unknown type and parameter",
         "<light><technique_common>\n<area/>\n<spot><radius>1</radius></spot></technique_common></light>",
         FCDLight::SPOT,
         {1, INF, INF, 1, 5, 5},
         {{1, 92, 2}, {1, 93, 3}}},
        {"wrong element name",
         "<lamp>\n<technique/><foo/></lamp>",
         FCDLight::POINT,
         {1, 0, 0, 1, 5, 5},
         {{2, 165, 1}, {1, 165, 2}}},
    };
    for (const LightCase& c : cases) {
        FASReportLog log;
        FCDocument document;
        // Stops the test on failure, since the next line takes the first light without a check.
        ASSERT_TRUE(ImportLight(document, c.light)) << c.what;
        FCDLight* light = document.GetLightLibrary()->GetEntity(0);
        EXPECT_EQ(light->GetLightType(), c.type) << c.what;
        // The order must match that of the values in the cases, as the comparison goes by position
        // alone.
        const std::vector<float> values = {light->GetConstantAttenuationFactor(),
                                           light->GetLinearAttenuationFactor(),
                                           light->GetQuadraticAttenuationFactor(),
                                           light->GetIntensity(),
                                           light->GetFallOffAngle(),
                                           light->GetOuterAngle()};
        // The floats are compared exactly. That works because inputs such as 0.5 and 2.5 have
        // exact binary forms, and infinity equals itself.
        EXPECT_EQ(values, c.values) << c.what;
        std::vector<Entry> expected = c.reports;
        // Added last because the log is compared in order and this entry follows the light's own
        // reports.
        expected.push_back({0, 199, 0});
        EXPECT_EQ(log.Entries(), expected) << c.what;
        EXPECT_TRUE(log.assertions.empty()) << c.what;
    }
}

TEST(FASLightTest, UsedExtraNodesLeaveTheExtraAndOthersStay)
{
    FCDocument document;
    ASSERT_TRUE(ImportLight(
        document, "<light><technique_common><spot><color>1 0.5 0.25</color></spot></technique_common><extra>"
                  "<technique profile=\"MAX3D\"><intensity>2.5</intensity><kept>1</kept><dropoff>0.5</dropoff>"
                  "<outer_cone><deep>3</deep></outer_cone><penumbra_angle>2</penumbra_angle></technique></extra></light>"));
    FCDLight* light = document.GetLightLibrary()->GetEntity(0);
    EXPECT_EQ(light->GetColor().Get(), FMVector3(1.0f, 0.5f, 0.25f));
    // The dropoff is given only in the extra, so this value shows that it was moved into the
    // light.
    EXPECT_EQ(light->GetDropoff().Get(), 0.5f);
    FCDETechnique* technique = light->GetExtra()->FindType("")->FindTechnique("MAX3D");
    // The technique survives because some of its nodes were not used.
    ASSERT_NE(technique, nullptr);
    std::vector<std::string> names;
    for (size_t i = 0; i < technique->GetChildNodeCount(); ++i)
        names.push_back(technique->GetChildNode(i)->GetName());
    // Intensity, dropoff and penumbra_angle are gone, and the remaining nodes keep their order.
    // The nested deep node does not count here, as only direct children are listed.
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "outer_cone"}));
}

TEST(FASLightTest, AnimationsOfExtraValuesDriveTheLight)
{
    // The sid on the extra node makes it a target, so the channel is aimed at a node that is later
    // taken out of the extra.
    const std::string intensity = LightDocument("<light id=\"l\"><technique_common><point/></technique_common><extra>"
                                                "<technique profile=\"MAX3D\"><intensity sid=\"intensity\">2</intensity>"
                                                "</technique></extra></light>");
    FCDocument first;
    FCDAnimationCurve* curve = ImportWithAnimation(first, intensity, "l/intensity");
    FCDLight* light = first.GetLightLibrary()->GetEntity(0);
    ASSERT_TRUE(light->GetIntensity().IsAnimated());
    // The same curve object must now drive the light's intensity, so the link has to move along
    // with the value.
    EXPECT_EQ(light->GetIntensity().GetAnimated()->GetCurve(0), curve);

    // An animated penumbra of 1 to 5 around a cone of 20 drives the outer angle from 22 to 30.
    const std::string penumbra = LightDocument(
        "<light id=\"l\"><technique_common><spot><falloff_angle>20</falloff_angle></spot></technique_common><extra>"
        "<technique profile=\"MAYA\"><penumbra_angle sid=\"penumbra\">1</penumbra_angle></technique></extra></light>");
    // A second document keeps the two lights apart, as both use the id "l".
    FCDocument second;
    curve = ImportWithAnimation(second, penumbra, "l/penumbra");
    light = second.GetLightLibrary()->GetEntity(0);
    ASSERT_TRUE(light->GetOuterAngle().IsAnimated());
    // The outer angle is driven by the very curve that was aimed at the penumbra, so its keys are
    // converted in place.
    EXPECT_EQ(light->GetOuterAngle().GetAnimated()->GetCurve(0), curve);
    // The second key held a penumbra of 5, and 20 + 2 * 5 = 30. The conversion needs the fall-off
    // angle, so that must be known first.
    EXPECT_EQ(curve->GetKey(1)->output, 30.0f);
    // The technique goes with its last node.
    EXPECT_EQ(light->GetExtra()->FindType("")->FindTechnique("MAYA"), nullptr);
}

// The factor 0.5 is held as 2 and written as 2, with no inversion on the way out. Reading the 2
// back leaves it unchanged, since only values below 1 are inverted.
TEST(FASLightTest, AnImportedAttenuationIsWrittenAsTheKitKeepsIt)
{
    FCDocument document;
    ASSERT_TRUE(ImportLight(document, "<light id=\"l\"><technique_common><point><linear_attenuation>0.5"
                                      "</linear_attenuation></point></technique_common></light>"));
    FASExportDocument exporter(&document);
    FASWriterContext context;
    context.WriteObject(exporter);
    // A reference into the context, which must therefore stay alive while the text is searched.
    const std::string& text = context.GetBufferedText();
    EXPECT_NE(text.find("<linear_attenuation>2</linear_attenuation>"), std::string::npos) << text;
    // The source gives no quadratic attenuation; the infinity it received on import is written out
    // as INF.
    EXPECT_NE(text.find("<quadratic_attenuation>INF</quadratic_attenuation>"), std::string::npos) << text;
}

} // namespace
