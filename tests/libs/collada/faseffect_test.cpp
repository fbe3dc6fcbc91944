/*
 * Imports effects from documents built in memory and checks the profiles, parameters, textures,
 * passes and reports that result. Most tests go through the fixture's Read, which replaces the
 * document, and then ask Common or Effect for the new objects, so pointers taken before a Read
 * must not be used after it. Shared string builders wrap the content under test in a common or a
 * GLSL profile. The animation test parses with its own root class instead, because channel targets
 * have to be in place before values are read.
 */
#include "faseffect.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasimportdocument.h"
#include "fasparsercontext.h"
#include "fasreportlog.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdeffect.h"
#include "fcdeffectcode.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametert.h"
#include "fcdeffectpass.h"
#include "fcdeffectpassshader.h"
#include "fcdeffectpassstate.h"
#include "fcdeffectprofilefx.h"
#include "fcdeffectstandard.h"
#include "fcdeffecttechnique.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdtexture.h"

namespace {

using Entry = FASReportLog::Entry;
using Standard = FCDEffectStandard;

class FASEffectTest : public ::testing::Test {
protected:
    // Reads the effects (and images) into a fresh document.
    bool Read(const std::string& effects, const std::string& images = std::string())
    {
        const std::string xml = "<COLLADA version=\"1.4.1\"><library_images>" + images + "</library_images><library_effects>\n" +
                                effects + "</library_effects></COLLADA>";
        document = std::make_unique<FCDocument>();
        log.Clear();
        return archive.ImportFileFromMemory("in.dae", document.get(), xml.data(), xml.size());
    }
    FCDEffect* Effect(size_t index = 0) const { return document->GetEffectLibrary()->GetEntity(index); }
    Standard* Common(size_t index = 0) const
    {
        return static_cast<Standard*>(Effect(index)->FindProfile(FCDEffectProfile::COMMON));
    }
    // A common profile whose technique holds the given content.
    static std::string CommonEffect(const std::string& technique, const std::string& profile = std::string())
    {
        // The ids matter to the animation test, whose targets address values below fx/common. The
        // technique content may hold parameters and extras besides the shading element.
        return "<effect id=\"fx\"><profile_COMMON>" + profile + "<technique sid=\"common\">" + technique +
               "</technique></profile_COMMON></effect>\n";
    }
    std::vector<Entry> Reports() const
    {
        std::vector<Entry> reports;
        // Leaves out the entry that closes a successful import, so an empty list means the effect
        // caused no report.
        for (const Entry& entry : log.Entries())
            if (entry.code != 199)
                reports.push_back(entry);
        return reports;
    }

    FArchiveSAX archive;
    std::unique_ptr<FCDocument> document;
    FASReportLog log;
};

TEST_F(FASEffectTest, ShadingModelsAndTheLambertFallback)
{
    ASSERT_TRUE(Read(CommonEffect("<phong/>")));
    EXPECT_EQ(Common()->GetLightingType(), Standard::PHONG);
    EXPECT_TRUE(Reports().empty());
    // Without a shading element the profile falls back to LAMBERT with a level 2 report, yet the
    // import succeeds and the parameter is kept. An unknown profile, tested next, costs a level 1
    // report and doesn't disturb the common profile after it.
    ASSERT_TRUE(Read(CommonEffect("<newparam sid=\"x\"><float>1</float></newparam>")));
    EXPECT_EQ(Common()->GetLightingType(), Standard::LAMBERT);
    EXPECT_EQ(Common()->GetParameters().GetCount(), 1u);
    EXPECT_EQ(Reports(), (std::vector<Entry>{{2, 54, 2}}));
    ASSERT_TRUE(Read("<effect id=\"fx\"><profile_NEW/><profile_COMMON><technique sid=\"t\"><constant/></technique>"
                     "</profile_COMMON></effect>\n"));
    EXPECT_EQ(Common()->GetLightingType(), Standard::CONSTANT);
    EXPECT_EQ(Reports(), (std::vector<Entry>{{1, 134, 2}}));
}

TEST_F(FASEffectTest, TransparencyReflectionAndRefractionDefaults)
{
    ASSERT_TRUE(Read(CommonEffect("<lambert/>")));
    EXPECT_EQ(Common()->GetTranslucencyColor().Get(), FMVector4(1, 1, 1, 1));
    EXPECT_EQ(Common()->GetTranslucencyFactor().Get(), 1.0f);
    EXPECT_FALSE(Common()->IsReflective());
    EXPECT_FALSE(Common()->IsRefractive());

    ASSERT_TRUE(Read(CommonEffect("<lambert><transparent opaque=\"RGB_ZERO\"><color>0.5 0.5 0.5 1</color></transparent>"
                                  "</lambert>")));
    EXPECT_EQ(Common()->GetTransparencyMode(), Standard::RGB_ZERO);
    EXPECT_EQ(Common()->GetTranslucencyColor().Get(), FMVector4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Common()->GetTranslucencyFactor().Get(), 1.0f);

    // Read first so that a reflective effect precedes the plain one: the second result must show
    // the defaults again, with nothing carried over through the archive that both reads share.
    ASSERT_TRUE(Read(CommonEffect("<blinn><reflective><color>1 1 1 1</color></reflective></blinn>")));
    ASSERT_TRUE(Read(CommonEffect("<blinn/>")));
    EXPECT_EQ(Common()->GetReflectivityColor().Get(), FMVector4(0, 0, 0, 0));
    EXPECT_EQ(Common()->GetReflectivityFactor().Get(), 0.0f);
    EXPECT_FALSE(Common()->IsReflective());
    // A factor alone is enough to switch each feature on; no reflective colour is given.
    ASSERT_TRUE(Read(CommonEffect("<blinn><reflectivity><float>0.3</float></reflectivity>"
                                  "<index_of_refraction><float>1.5</float></index_of_refraction></blinn>")));
    EXPECT_TRUE(Common()->IsReflective());
    EXPECT_TRUE(Common()->IsRefractive());
    EXPECT_EQ(Common()->GetReflectivityFactor().Get(), 0.3f);
    EXPECT_EQ(Common()->GetIndexOfRefraction().Get(), 1.5f);
}

TEST_F(FASEffectTest, EmissionIsAColourOrAFactorByTheLastElement)
{
    // Colour and level exclude each other, and the element read last wins. The extra follows the
    // phong here, so the level of 2 turns emission into a factor. Below, the colour comes after
    // the level inside the extra, and emission is a colour again. Both profile names, FCOLLADA and
    // MAYA, are understood.
    const std::string level = "<extra><technique profile=\"FCOLLADA\"><emission_level><float>2</float></emission_level>"
                              "</technique></extra>";
    ASSERT_TRUE(Read(CommonEffect("<phong><emission><color>1 0 0 1</color></emission></phong>" + level)));
    EXPECT_TRUE(Common()->IsEmissionFactor());
    EXPECT_EQ(Common()->GetEmissionFactor().Get(), 2.0f);
    ASSERT_TRUE(Read(CommonEffect("<phong/><extra><technique profile=\"MAYA\"><emission_level><float>2</float>"
                                  "</emission_level><emission><color>1 0 0 1</color></emission></technique></extra>")));
    EXPECT_FALSE(Common()->IsEmissionFactor());
    EXPECT_EQ(Common()->GetEmissionColor().Get(), FMVector4(1, 0, 0, 1));
}

TEST_F(FASEffectTest, TexturesFindTheirSamplerOrImage)
{
    // The sampler names its surface before that surface is declared, so the link can't be made
    // until both are read. From the texture the chain runs over sampler and surface to the image
    // with id skin.
    const std::string sampler = "<newparam sid=\"skin-sampler\"><sampler2D><source>skin-surface</source></sampler2D></newparam>"
                                "<newparam sid=\"skin-surface\"><surface type=\"2D\"><init_from>skin</init_from></surface>"
                                "</newparam>";
    const std::string image = "<image id=\"skin\"><init_from>skin.png</init_from></image>";
    const std::string diffuse = "<lambert><diffuse><texture texture=\"skin-sampler\" texcoord=\"UV0\"/></diffuse></lambert>";

    // The profile's sampler.
    ASSERT_TRUE(Read(CommonEffect(diffuse, sampler), image));
    ASSERT_EQ(Common()->GetTextureCount(Standard::DIFFUSE), 1u);
    FCDTexture* texture = Common()->GetTexture(Standard::DIFFUSE, 0);
    EXPECT_EQ(texture->GetSampler(), Common()->GetParameters().Get(0));
    EXPECT_EQ(texture->GetTexcoordSemantic(), "UV0");
    EXPECT_EQ(texture->GetImage(), document->GetImageLibrary()->GetEntity(0));
    // A textured channel without a colour of its own is white.
    EXPECT_EQ(Common()->GetDiffuseColor().Get(), FMVector4(1, 1, 1, 1));

    // Only the effect holds it.
    ASSERT_TRUE(Read("<effect id=\"fx\">" + sampler + "<profile_COMMON><technique sid=\"common\">" + diffuse +
                         "</technique></profile_COMMON></effect>",
                     image));
    // A name not found in the profile is looked up among the effect's own parameters.
    EXPECT_EQ(Common()->GetTexture(Standard::DIFFUSE, 0)->GetSampler(), Effect()->GetParameters().Get(0));

    // An image of that name, and a name that is neither.
    ASSERT_TRUE(Read(CommonEffect("<lambert><diffuse><texture texture=\"skin\"/></diffuse>"
                                  "<ambient><texture texture=\"nothing\"/></ambient></lambert>"),
                     image));
    texture = Common()->GetTexture(Standard::DIFFUSE, 0);
    ASSERT_NE(texture->GetSampler(), nullptr);
    EXPECT_EQ(texture->GetSampler()->GetReference(), "skin-sampler");
    EXPECT_EQ(texture->GetSampler()->GetSurface()->GetReference(), "skin-surface");
    EXPECT_EQ(texture->GetImage(), document->GetImageLibrary()->GetEntity(0));
    EXPECT_EQ(Common()->GetTexture(Standard::AMBIENT, 0)->GetSampler(), nullptr);
    EXPECT_EQ(Reports(), (std::vector<Entry>{{1, 55, 0}}));
}

TEST_F(FASEffectTest, SamplersLinkOnlyToSurfacesOfTheirOwnContainer)
{
    // The names match, but the sampler belongs to the effect and the surface to its profile. The
    // search doesn't go down into profiles, so the surface stays null, and that passes without a
    // report.
    ASSERT_TRUE(Read("<effect id=\"fx\"><newparam sid=\"s\"><sampler2D><source>surface</source></sampler2D></newparam>"
                     "<profile_COMMON><newparam sid=\"surface\"><surface type=\"2D\"><init_as_null/></surface></newparam>"
                     "<technique sid=\"t\"><lambert/></technique></profile_COMMON></effect>"));
    EXPECT_EQ(static_cast<FCDEffectParameterSampler*>(Effect()->GetParameters().Get(0))->GetSurface(), nullptr);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(FASEffectTest, ChannelsReferToParametersAndRegisterTheirValues)
{
    // The parameter name may come from the ref attribute or from the element's text; both make the
    // channel a REFERENCER. The emission colour has just three numbers, and the missing fourth is
    // filled with 1.
    ASSERT_TRUE(Read(CommonEffect("<lambert><diffuse><param ref=\"skinTone\"/></diffuse>"
                                  "<ambient><param>ambientTone</param></ambient>"
                                  "<emission><color sid=\"glow\">0.25 0.5 1</color></emission></lambert>")));
    EXPECT_EQ(Common()->GetDiffuseColorParam()->GetParamType(), FCDEffectParameter::REFERENCER);
    EXPECT_EQ(Common()->GetDiffuseColorParam()->GetReference(), "skinTone");
    EXPECT_EQ(Common()->GetAmbientColorParam()->GetParamType(), FCDEffectParameter::REFERENCER);
    EXPECT_EQ(Common()->GetAmbientColorParam()->GetReference(), "ambientTone");
    EXPECT_EQ(Common()->GetEmissionColor().Get(), FMVector4(0.25f, 0.5f, 1, 1));
}

TEST_F(FASEffectTest, ExtraTechniquesOfTheCommonTechnique)
{
    // Techniques are stored in the extra under their profile name, with their children as nodes.
    // For the whole extra a single level 1 report is expected.
    ASSERT_TRUE(Read(CommonEffect("<phong/><extra><technique profile=\"MAX3D\"><double_sided>1</double_sided>"
                                  "<unknown/></technique><technique profile=\"OTHER\"><x>1</x></technique></extra>")));
    FCDEType* type = Common()->GetExtra()->GetDefaultType();
    FCDETechnique* max = type->FindTechnique("MAX3D");
    ASSERT_NE(max, nullptr);
    ASSERT_NE(max->FindChildNode("double_sided"), nullptr);
    EXPECT_EQ(max->FindChildNode("double_sided")->GetContent(), "1");
    ASSERT_NE(type->FindTechnique("OTHER"), nullptr);
    EXPECT_NE(type->FindTechnique("OTHER")->FindChildNode("x"), nullptr);
    EXPECT_EQ(Reports(), (std::vector<Entry>{{1, 153, 2}}));
}

// A root that lets animation channels target the values read.
class TargetingRoot : public FASImportDocument {
public:
    TargetingRoot(FCDocument* document, std::vector<std::pair<FCDAnimationChannel*, std::string>> targets)
        : FASImportDocument(document), m_targets(std::move(targets))
    {
    }
    // The targets are added before the base class sees the element, so they are known by the time
    // a value inside it is read. This happens on each call, not just the first.
    bool BeginElement(const char* name, const char** attributes) override
    {
        for (const auto& target : m_targets)
            AddChannelTarget(target.first, target.second);
        return FASImportDocument::BeginElement(name, attributes);
    }

private:
    std::vector<std::pair<FCDAnimationChannel*, std::string>> m_targets;
};

TEST_F(FASEffectTest, AnimatedValuesAreFoundUnderEffectTechniqueAndSid)
{
    // Read can't serve here: the channels must exist before the parse, and the targets need a
    // TargetingRoot. Each channel gets a curve because the checks compare curves.
    document = std::make_unique<FCDocument>();
    FCDAnimation* animation = document->GetAnimationLibrary()->AddEntity();
    FCDAnimationChannel* glow = animation->AddChannel();
    glow->AddCurve();
    FCDAnimationChannel* tint = animation->AddChannel();
    tint->AddCurve();
    FCDAnimationChannel* shine = animation->AddChannel();
    shine->AddCurve();
    // A target is the effect id, the technique sid and the sids down to the value, with an
    // optional component. For tint the sid sits on the diffuse element, not on the colour inside
    // it; for shine the parameter and its float each add a step. R selects curve 0 and G curve 1.
    TargetingRoot root(document.get(), {{glow, "fx/common/glow.R"}, {tint, "fx/common/tint.G"}, {shine, "cg/t/shine/value"}});
    // The second effect sits in another library element, so the targets must still hold after the
    // first library has ended.
    const std::string xml = "<COLLADA><library_effects>" +
                            CommonEffect("<lambert><emission><color sid=\"glow\">1 1 1</color></emission>"
                                         "<diffuse sid=\"tint\"><color>1 1 1 1</color></diffuse></lambert>") +
                            "</library_effects><library_effects><effect id=\"cg\"><profile_CG><technique sid=\"t\">"
                            "<newparam sid=\"shine\"><float sid=\"value\">1</float></newparam></technique></profile_CG></effect>"
                            "</library_effects></COLLADA>";
    FASParserContext context;
    ASSERT_TRUE(context.ParseMemory(&root, xml.data(), xml.size()));
    ASSERT_NE(Common()->GetEmissionColor().GetAnimated(), nullptr);
    EXPECT_EQ(Common()->GetEmissionColor().GetAnimated()->GetCurve(0), glow->GetCurve(0));
    ASSERT_NE(Common()->GetDiffuseColor().GetAnimated(), nullptr);
    EXPECT_EQ(Common()->GetDiffuseColor().GetAnimated()->GetCurve(1), tint->GetCurve(0));
    auto* fx = static_cast<FCDEffectProfileFX*>(Effect(1)->GetProfile(0));
    auto* parameter = static_cast<FCDEffectParameterFloat*>(fx->GetTechnique(0)->GetParameters().Get(0));
    ASSERT_NE(parameter->GetValue().GetAnimated(), nullptr);
    EXPECT_EQ(parameter->GetValue().GetAnimated()->GetCurve(0), shine->GetCurve(0));
}

// A GLSL profile whose first pass holds the states given.
std::string GlslEffect(const std::string& states)
{
    return "<effect id=\"fx\"><profile_GLSL><technique sid=\"t\"><pass sid=\"p\">" + states +
           "</pass></technique></profile_GLSL></effect>";
}

TEST_F(FASEffectTest, RenderStatesFillTheirValueBlocks)
{
    struct Case {
        const char* what;
        const char* xml;
        std::vector<int32_t> ints; // the fields read as integers
    };
    // Names are turned into OpenGL constants, such as 770 for SRC_ALPHA and 515 for LEQUAL. A
    // misspelt name gives 777 for a blend factor and 520 for a comparison instead of dropping the
    // state. An indexed state puts its index in the first field, 0 when absent. A colour mask
    // needs all four values: with three, every field is 0. Boolean words work in capitals too, and
    // a switch without a value gives 0.
    const std::vector<Case> cases = {
        {"blend factors", "<blend_func><src value=\"SRC_ALPHA\"/><dest value=\"ONE_MINUS_SRC_ALPHA\"/></blend_func>", {770, 771}},
        {"misspelt factor", "<blend_func><src value=\"SRC_ALPA\"/><dest value=\"ONE\"/></blend_func>", {777, 1}},
        {"comparison attribute", "<depth_func value=\"LEQUAL\"/>", {515}},
        {"comparison child", "<depth_func><value value=\"LEQUAL\"/></depth_func>", {515}},
        {"misspelt comparison", "<depth_func value=\"LEQUAL_\"/>", {520}},
        {"indexed switch", "<light_enable index=\"1\" value=\"true\"/>", {1, 1}},
        {"unindexed switch", "<light_enable value=\"true\"/>", {0, 1}},
        {"three of four mask values", "<color_mask value=\"true false true\"/>", {0, 0, 0, 0}},
        {"four mask values", "<color_mask value=\"true false true TRUE\"/>", {1, 0, 1, 1}},
        {"stencil bytes",
         "<stencil_func><func value=\"ALWAYS\"/><ref value=\"3\"/><mask value=\"255\"/></stencil_func>",
         {519, 3, 255}},
        {"stipple", "<line_stipple value=\"2 61680\"/>", {2, 61680}},
        {"no value", "<blend_enable/>", {0}},
        {"switch", "<blend_enable value=\"1\"/>", {1}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Read(GlslEffect(c.xml))) << c.what;
        auto* fx = static_cast<FCDEffectProfileFX*>(Effect()->FindProfile(FCDEffectProfile::GLSL));
        const FCDEffectPassState* state = fx->GetTechnique(0)->GetPass(0)->GetRenderState(0);
        std::vector<int32_t> ints;
        // Each field is read as an integer, so the table keeps to states without text or float
        // fields; those are checked after the loop.
        for (size_t field = 0; field < state->GetFieldCount(); ++field)
            ints.push_back(state->GetInt(field));
        EXPECT_EQ(ints, c.ints) << c.what;
    }

    // The 300 letters are cut to 254 in the text field, which follows the index in field 0.
    ASSERT_TRUE(Read(GlslEffect("<texture_env_mode index=\"2\" value=\"" + std::string(300, 'm') +
                                "\"/>"
                                "<alpha_func><func value=\"GREATER\"/><value value=\"0.5\"/></alpha_func>")));
    FCDEffectPass* pass = static_cast<FCDEffectProfileFX*>(Effect()->GetProfile(0))->GetTechnique(0)->GetPass(0);
    EXPECT_EQ(pass->GetRenderState(0)->GetInt(0), 2);
    EXPECT_EQ(pass->GetRenderState(0)->GetText(1), std::string(254, 'm'));
    EXPECT_EQ(pass->GetRenderState(1)->GetInt(0), 516);
    EXPECT_EQ(pass->GetRenderState(1)->GetFloat(1), 0.5f);
}

TEST_F(FASEffectTest, ShaderCodeIncludesAndBindings)
{
    ASSERT_TRUE(Read("<effect id=\"fx\"><profile_GLSL platform=\"PC\"><code sid=\"main\">void main() {}</code>"
                     "<include url=\"shaders/lib.glsl\"/><include sid=\"lib\" url=\"shaders/lib.glsl\"/>"
                     "<include sid=\"nourl\"/>"
                     "<technique sid=\"t\"><pass><shader stage=\"VERTEX\"><name source=\"main\">main</name>"
                     "<bind symbol=\"tint\"><param ref=\"skinTone\"/></bind></shader>"
                     "<shader stage=\"GEOMETRY\"/><bogus/></pass><bogus/></technique></profile_GLSL></effect>"));
    auto* fx = static_cast<FCDEffectProfileFX*>(Effect()->GetProfile(0));
    EXPECT_EQ(fx->GetPlatform(), "PC");
    // The code element and all three includes count, the incomplete ones too, which puts the
    // include lib at index 2.
    ASSERT_EQ(fx->GetCodes().GetCount(), 4u);
    EXPECT_EQ(fx->GetCodes().Get(0)->GetCode(), "void main() {}");
    EXPECT_TRUE(fx->GetCodes().Get(1)->GetFilename().empty());     // no sid: the url is not read
    const std::string file = fx->GetCodes().Get(2)->GetFilename(); // resolved against the document, kept as text
    // The directory in front depends on where the document is taken to lie, so just the last 17
    // characters are compared, exactly the length of the expected text.
    EXPECT_EQ(file.substr(file.size() - 17), "/shaders/lib.glsl");
    EXPECT_EQ(fx->GetCodes().Get(2)->GetCodeType(), FCDEffectCode::INCLUDE);
    FCDEffectPass* pass = fx->GetTechnique(0)->GetPass(0);
    ASSERT_EQ(pass->GetShaderCount(), 2u);
    FCDEffectPassShader* vertex = pass->GetShader(0);
    // The source attribute of the name element leads to the code with that sid.
    EXPECT_EQ(vertex->GetCode(), fx->GetCodes().Get(0));
    EXPECT_EQ(vertex->GetName(), "main");
    EXPECT_FALSE(vertex->IsFragmentShader());
    ASSERT_EQ(vertex->GetBindingCount(), 1u);
    EXPECT_EQ(vertex->GetBinding(0)->symbol, "tint");
    EXPECT_EQ(vertex->GetBinding(0)->reference, "skinTone");
    EXPECT_EQ(Reports(), (std::vector<Entry>{{1, 135, 2}, {1, 9, 2}, {1, 146, 2}, {1, 145, 2}, {1, 165, 2}, {1, 165, 2}}));
}

} // namespace
