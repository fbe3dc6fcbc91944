/*
 * Imports small COLLADA texts and checks what ends up in the first material: whether its effect
 * reference resolves, which technique hints and parameter values are kept, and what the import
 * reports. The first test runs a table of cases, the second looks closely at a single text. In
 * both, the FASReportLog is created before the import, because it records only what is reported
 * while it lives.
 */
#include "fasmaterial.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasreportlog.h"
#include "fastestimport.h"
#include "fcdeffect.h"
#include "fcdeffectparametert.h"
#include "fcdentityreference.h"
#include "fcdmaterial.h"
#include "fcdocument.h"

namespace {

using Entry = FASReportLog::Entry;
using Hint = FCDMaterial::TechniqueHint;

// One row of the table: the material library's content and what the import should make of it. The
// closing report {0, 199, 0} is left out of reports, since the loop appends it to every row.
struct MaterialCase {
    const char* what;
    std::string material;
    bool hasEffect;
    std::vector<Hint> hints;
    std::vector<Entry> reports;
};

TEST(FASMaterialTest, EffectInstancesAndTechniqueHints)
{
    const std::vector<MaterialCase> cases = {
        {"effect later in the file", "<material id=\"m\"><instance_effect url=\"#fx\"/></material>", true, {}, {}},
        {"effect of a wrong id", "<material>\n<instance_effect url=\"#nothing\"/></material>", false, {}, {{1, 163, 5}}},
        {"technique hints",
         "<material><instance_effect url=\"#fx\" sid=\"inst\"><technique_hint platform=\"PC-OGL\" ref=\"fast\"/>"
         "<technique_hint profile=\"GLSL\" ref=\"pretty\">text</technique_hint>\n<technique_hint platform=\"X\"/>"
         "</instance_effect></material>",
         true,
         {{"PC-OGL", "", "fast"}, {"", "GLSL", "pretty"}},
         {{1, 9, 2}}},
        {"no url",
         "<material>\n<instance_effect sid=\"a\">\n<bind/></instance_effect></material>",
         false,
         {},
         {{2, 9, 2}, {1, 165, 3}, {1, 163, 6}}},
        {"wrong element name", "<stuff>\n<asset/></stuff>", false, {}, {{2, 160, 1}, {1, 163, 5}}},
    };
    for (const MaterialCase& c : cases) {
        FASReportLog log;
        FCDocument document;
        // The effect library follows the materials, so "#fx" names an effect that has not been
        // read yet when the material is.
        ASSERT_TRUE(ImportText(document, LibraryText("library_materials", c.material,
                                                     "\n<library_effects><effect id=\"fx\"/></library_effects>\n\n")))
            << c.what;
        FCDMaterial* material = document.GetMaterialLibrary()->GetEntity(0);
        EXPECT_EQ(material->GetEffect() != nullptr, c.hasEffect) << c.what;
        EXPECT_EQ(material->GetTechniqueHints(), c.hints) << c.what;
        std::vector<Entry> expected = c.reports;
        expected.push_back({0, 199, 0});
        EXPECT_EQ(log.Entries(), expected) << c.what;
        // The target path is balanced, or the import document asserts.
        EXPECT_TRUE(log.assertions.empty()) << c.what;
    }
}

TEST(FASMaterialTest, ParameterValuesForTheEffectAreKept)
{
    const std::string bytes = "<COLLADA><library_materials><material><instance_effect url=\"#fx\">"
                              "<technique_hint platform=\"PC\" ref=\"fast\"/><setparam ref=\"shininess\"><float>20</float>"
                              "</setparam><setparam ref=\"tint\"><float3>1 0.5 0</float3></setparam></instance_effect>"
                              "</material></library_materials><library_effects><effect id=\"fx\"/></library_effects>"
                              "</COLLADA>";
    FASReportLog log;
    FCDocument document;
    ASSERT_TRUE(ImportText(document, bytes));
    FCDEffectParameterContainer& parameters = document.GetMaterialLibrary()->GetEntity(0)->GetParameters();
    // Only the two setparam elements count; the technique hint beside them is no parameter.
    ASSERT_EQ(parameters.GetCount(), 2u);
    auto* shininess = dynamic_cast<FCDEffectParameterFloat*>(parameters.Get(0));
    ASSERT_NE(shininess, nullptr);
    EXPECT_EQ(shininess->GetReference(), "shininess");
    EXPECT_EQ(shininess->GetParamType(), FCDEffectParameter::MODIFIER);
    EXPECT_EQ(shininess->GetValue().Get(), 20.0f);
    EXPECT_EQ(parameters.Get(1)->GetType(), FCDEffectParameter::FLOAT3);
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
}

} // namespace
