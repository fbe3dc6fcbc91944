/*
 * Exercises effects from the profile down to single render states: which profiles can be added,
 * how opacity is derived, how textures share the parameters made for an image, how shaders find
 * code, and how state values are packed into bytes. The fixture gives each test a new document
 * with one effect that already has its common profile. Several tests release an object that
 * another one refers to and expect the reference to read as null or to vanish from its list.
 */
#include "fcdeffect.h"

#include <gtest/gtest.h>
#include <vector>

#include "fcdeffectcode.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametersurfaceinitcube.h"
#include "fcdeffectparametert.h"
#include "fcdeffectpass.h"
#include "fcdeffectpassshader.h"
#include "fcdeffectpassstate.h"
#include "fcdeffectprofilefx.h"
#include "fcdeffectstandard.h"
#include "fcdeffecttechnique.h"
#include "fcdimage.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdtexture.h"

namespace {

class FCDEffectTest : public ::testing::Test {
protected:
    FCDocument document;
    // The three members are initialised in this order, each from the one before, so the order must
    // be kept.
    FCDEffect* effect = document.GetEffectLibrary()->AddEntity();
    FCDEffectStandard* common = static_cast<FCDEffectStandard*>(effect->AddProfile(FCDEffectProfile::COMMON));
};

TEST_F(FCDEffectTest, ProfilesByType)
{
    EXPECT_EQ(common->GetType(), FCDEffectProfile::COMMON);
    // A second request for a type that is already there returns the existing profile instead of
    // adding another.
    EXPECT_EQ(effect->AddProfile(FCDEffectProfile::COMMON), common);
    auto* glsl = FUDynamicCast<FCDEffectProfileFX>(effect->AddProfile(FCDEffectProfile::GLSL));
    ASSERT_NE(glsl, nullptr);
    EXPECT_EQ(glsl->GetType(), FCDEffectProfile::GLSL);
    EXPECT_EQ(effect->AddProfile(7), nullptr);
    // The common profile and the GLSL one; neither the repeated request nor the refused type 7
    // added anything.
    EXPECT_EQ(effect->GetProfileCount(), 2u);
    EXPECT_EQ(effect->FindProfile(FCDEffectProfile::CG), nullptr);
}

TEST_F(FCDEffectTest, ANewCommonProfileIsAnOpaqueGreyLambert)
{
    EXPECT_EQ(common->GetLightingType(), FCDEffectStandard::LAMBERT);
    EXPECT_EQ(common->GetTransparencyMode(), FCDEffectStandard::A_ONE);
    EXPECT_EQ(common->GetDiffuseColor().Get(), FMVector4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(common->GetOpacity(), 1.0f);
    common->GetTranslucencyColor() = FMVector4(0.2f, 0.4f, 0.6f, 0.25f);
    // In A_ONE mode the alpha alone decides, here 0.25; the colour channels have no effect.
    EXPECT_FLOAT_EQ(common->GetOpacity(), 0.25f);
    common->SetTransparencyMode(FCDEffectStandard::RGB_ZERO);
    // The alpha of 0.25 no longer counts in this mode. The expected 0.6 agrees with one minus the
    // mean of 0.2, 0.4 and 0.6.
    EXPECT_FLOAT_EQ(common->GetOpacity(), 0.6f);
    EXPECT_EQ(common->GetDiffuseColor().GetQualifier(3), ".A");
}

TEST_F(FCDEffectTest, SetImageMakesTheSurfaceAndSamplerOnceAndReusesThem)
{
    FCDImage* image = document.GetImageLibrary()->AddEntity();
    // The id has to be set before SetImage, because the names of the surface and sampler looked up
    // below are built from it.
    image->SetDaeId("skin");
    FCDTexture* diffuse = common->AddTexture(FCDEffectStandard::DIFFUSE);
    FCDTexture* bump = common->AddTexture(FCDEffectStandard::BUMP);
    diffuse->SetImage(image);
    bump->SetImage(image);
    // One surface and one sampler for both textures; without reuse there would be four parameters.
    EXPECT_EQ(common->GetParameters().GetCount(), 2u);
    auto* surface = static_cast<FCDEffectParameterSurface*>(common->GetParameters().FindReference("skin-surface"));
    auto* sampler = static_cast<FCDEffectParameterSampler*>(common->GetParameters().FindReference("skin-sampler"));
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(sampler, nullptr);
    EXPECT_EQ(diffuse->GetSampler(), sampler);
    EXPECT_EQ(bump->GetSampler(), sampler);
    EXPECT_EQ(sampler->GetSurface(), surface);
    EXPECT_EQ(surface->GetImages(), (std::vector<FCDImage*>{image}));
    EXPECT_EQ(diffuse->GetImage(), image);
    EXPECT_EQ(common->GetTextureCount(FCDEffectStandard::DIFFUSE), 1u);

    // Defaults COLLADA 1.4.1 accepts.
    EXPECT_EQ(surface->GetSurfaceType(), "2D");
    ASSERT_NE(surface->GetInitialization(), nullptr);
    EXPECT_EQ(surface->GetInitialization()->GetKind(), FCDEffectParameterSurfaceInit::FROM);
    EXPECT_EQ(sampler->GetSamplerType(), FCDEffectParameterSampler::SAMPLER2D);
    EXPECT_EQ(sampler->GetWrapS(), FCDEffectParameterSampler::WRAP);
    EXPECT_EQ(sampler->GetMinFilter(), FCDEffectParameterSampler::LINEAR);

    image->Release(); // forgotten by the surface
    EXPECT_TRUE(surface->GetImages().empty());
    // The texture must not hand out the released image either, although its sampler was never
    // touched.
    EXPECT_EQ(diffuse->GetImage(), nullptr);
}

TEST_F(FCDEffectTest, ParameterContainersMakeParametersByTypeNumber)
{
    FCDEffectParameterContainer& parameters = effect->GetParameters();
    for (int type = 0; type <= 9; ++type) {
        FCDEffectParameter* parameter = parameters.Add(type);
        ASSERT_NE(parameter, nullptr) << type;
        EXPECT_EQ(parameter->GetType(), type);
    }
    // 0 to 9 are the valid type numbers, so 10 is the first one past the end and must add nothing.
    EXPECT_EQ(parameters.Add(10), nullptr);
    // The loop added one parameter per type in number order, so position and type number coincide
    // here. The cast relies on that.
    auto* integer = static_cast<FCDEffectParameterInt*>(parameters.Get(FCDEffectParameter::INTEGER));
    integer->SetValue(-7);
    integer->SetReference("count");
    integer->AddAnnotation({"UIName", FCDEffectParameter::STRING, "Count"});
    EXPECT_EQ(integer->GetValue(), -7);
    EXPECT_EQ(parameters.FindReference("count"), integer);
    // The reference exists, but on an integer; asking for a type as well narrows the search and
    // finds nothing.
    EXPECT_EQ(parameters.FindReference("count", FCDEffectParameter::FLOAT), nullptr);
    auto* floating = static_cast<FCDEffectParameterFloat*>(parameters.Get(FCDEffectParameter::FLOAT));
    floating->SetValue(0.5f);
    EXPECT_EQ(floating->GetValue().Get(), 0.5f);
}

TEST_F(FCDEffectTest, ImagesAndMaterials)
{
    FCDImage* image = document.GetImageLibrary()->AddEntity();
    image->SetUri(FUUri("textures/skin.png"));
    // An image has either a URI or data of its own. Setting the data empties the URI, and setting
    // the URI below drops the data again.
    image->SetImageData({1, 2, 3});
    EXPECT_TRUE(image->GetUri().IsEmpty());
    image->SetUri(FUUri("textures/skin.png"));
    EXPECT_FALSE(image->HasImageData());
    image->SetSize(512, 256);
    EXPECT_EQ(image->GetHeight(), 256u);

    FCDMaterial* material = document.GetMaterialLibrary()->AddEntity();
    EXPECT_EQ(material->GetEffect(), nullptr);
    material->SetEffect(effect);
    EXPECT_EQ(material->GetEffect(), effect);
    material->AddTechniqueHint({"PC-OGL", "", "fast"});
    EXPECT_EQ(material->GetTechniqueHints().size(), 1u);
    // The fixture's effect and common pointers must not be used after this.
    effect->Release();
    EXPECT_EQ(material->GetEffect(), nullptr);
}

TEST_F(FCDEffectTest, ShadersFindTheirCodeInTheTechniqueBeforeTheProfile)
{
    auto* glsl = static_cast<FCDEffectProfileFX*>(effect->AddProfile(FCDEffectProfile::GLSL));
    // Both the profile and the technique get a code named "main", while "lib" exists only in the
    // profile. The lookups below therefore show both the precedence and the fallback.
    FCDEffectCode* profileCode = glsl->GetCodes().Add(FCDEffectCode::CODE);
    profileCode->SetSubId("main");
    FCDEffectCode* include = glsl->GetCodes().Add(FCDEffectCode::INCLUDE);
    include->SetSubId("lib");
    FCDEffectTechnique* technique = glsl->AddTechnique();
    FCDEffectCode* techniqueCode = technique->GetCodes().Add(FCDEffectCode::CODE);
    techniqueCode->SetSubId("main");
    EXPECT_EQ(technique->FindCode("main"), techniqueCode);
    EXPECT_EQ(technique->FindCode("lib"), include);
    EXPECT_EQ(technique->FindCode("none"), nullptr);

    FCDEffectPass* pass = technique->AddPass();
    FCDEffectPassShader* shader = pass->AddShader();
    shader->SetCode(techniqueCode);
    FCDEffectPassBind* first = shader->AddBinding();
    first->symbol = "tint";
    // Enough additions to make a plain growing array of bindings move its elements, which would
    // leave first dangling.
    for (int i = 0; i < 40; ++i)
        shader->AddBinding();
    EXPECT_EQ(first->symbol, "tint"); // bindings stay put while others are added
    EXPECT_EQ(shader->GetBindingCount(), 41u);
    techniqueCode->Release();
    EXPECT_EQ(shader->GetCode(), nullptr);
    // 107 is the highest state number accepted, so 108 is the first to be refused.
    EXPECT_EQ(pass->AddRenderState(108), nullptr);
    EXPECT_NE(pass->AddRenderState(107), nullptr);
}

TEST_F(FCDEffectTest, RenderStateBlocksHoldTheirFieldsPacked)
{
    // A state number with the field count and total byte size its layout must have.
    struct Case {
        uint32_t type;
        size_t fields;
        size_t bytes;
    };
    // Fields follow each other without padding. For light_ambient that is 1 + 4 * 4 = 17 bytes,
    // where an aligned struct would take 20; for stencil_func it is 4 + 1 + 1 = 6.
    const Case cases[] = {
        {0, 2, 8},    // alpha_func: comparison, reference value
        {15, 3, 6},   // stencil_func: comparison, ref and mask bytes
        {20, 2, 2},   // light_enable: index, switch
        {21, 5, 17},  // light_ambient: index, four floats
        {44, 2, 256}, // texture_env_mode: index, text with its zero
        {51, 4, 4},   // color_mask
        {61, 2, 4},   // line_stipple: factor, pattern
        {68, 16, 64}, // model_view_matrix
        {107, 1, 1},  // stencil_test_enable
    };
    for (const Case& c : cases) {
        FCDEffectPassState state(&document, c.type);
        EXPECT_EQ(state.GetFieldCount(), c.fields) << c.type;
        EXPECT_EQ(state.GetData().size(), c.bytes) << c.type;
    }

    FCDEffectPassState light(&document, 21);
    light.SetInt(0, 3);
    // Field 4 is the last of the four floats and starts at byte 1 + 3 * 4 = 13, so it is not
    // aligned to four bytes. Reading field 5 is allowed and gives zero.
    light.SetFloat(4, 0.25f);
    EXPECT_EQ(light.GetInt(0), 3);
    EXPECT_EQ(light.GetFloat(4), 0.25f);
    EXPECT_EQ(light.GetFloat(5), 0.0f); // past the layout

    FCDEffectPassState stipple(&document, 61);
    // The top bit of the 16-bit pattern is set. It must come back as the same positive number and
    // not be extended to a negative one.
    stipple.SetInt(1, 0xF0F0);
    EXPECT_EQ(stipple.GetInt(1), 0xF0F0);

    FCDEffectPassState mode(&document, 44);
    // Text that is too long is cut to the maximum length instead of being refused.
    mode.SetText(1, std::string(300, 'x'));
    EXPECT_EQ(mode.GetText(1), std::string(FCDEffectPassState::MAX_TEXT_LENGTH, 'x'));
    // The shorter text must end where it ends, with no x left over from the longer one.
    mode.SetText(1, "MODULATE");
    EXPECT_EQ(mode.GetText(1), "MODULATE");
}

TEST_F(FCDEffectTest, SurfacesOwnOneInitialiserAndAnOptionalFormatHint)
{
    auto* surface = static_cast<FCDEffectParameterSurface*>(effect->GetParameters().Add(FCDEffectParameter::SURFACE));
    EXPECT_EQ(surface->GetInitialization(), nullptr);
    EXPECT_EQ(surface->GetFormatHint(), nullptr);
    // The surface takes over the initialiser, so the test does not delete it. Once the next
    // SetInitialization replaces it, cube must not be used.
    auto* cube = new FCDEffectParameterSurfaceInitCube();
    cube->cubeKind = FCDEffectParameterSurfaceInitCube::FACE;
    surface->SetInitialization(cube);
    EXPECT_EQ(surface->GetInitialization()->GetKind(), FCDEffectParameterSurfaceInit::CUBE);
    surface->SetInitialization(new FCDEffectParameterSurfaceInit(FCDEffectParameterSurfaceInit::AS_NULL));
    EXPECT_EQ(surface->GetInitialization()->GetKind(), FCDEffectParameterSurfaceInit::AS_NULL);
    FCDFormatHint* hint = surface->AddFormatHint();
    // Asking again returns the same hint, so values already set on it are kept.
    EXPECT_EQ(surface->AddFormatHint(), hint);
    EXPECT_EQ(hint->channels, uint32_t(FCDFormatHint::CHANNELS_NONE));
}

} // namespace
