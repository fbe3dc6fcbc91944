#include "fcdeffect.h"

#include <gtest/gtest.h>
#include <vector>

#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametert.h"
#include "fcdeffectprofilefx.h"
#include "fcdeffectstandard.h"
#include "fcdimage.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdtexture.h"

namespace {

class FCDEffectTest : public ::testing::Test {
protected:
    FCDocument document;
    FCDEffect* effect = document.GetEffectLibrary()->AddEntity();
    FCDEffectStandard* common = static_cast<FCDEffectStandard*>(effect->AddProfile(FCDEffectProfile::COMMON));
};

TEST_F(FCDEffectTest, ProfilesByType)
{
    EXPECT_EQ(common->GetType(), FCDEffectProfile::COMMON);
    EXPECT_EQ(effect->AddProfile(FCDEffectProfile::COMMON), common);
    auto* glsl = FUDynamicCast<FCDEffectProfileFX>(effect->AddProfile(FCDEffectProfile::GLSL));
    ASSERT_NE(glsl, nullptr);
    EXPECT_EQ(glsl->GetType(), FCDEffectProfile::GLSL);
    EXPECT_EQ(effect->AddProfile(7), nullptr);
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
    EXPECT_FLOAT_EQ(common->GetOpacity(), 0.25f);
    common->SetTransparencyMode(FCDEffectStandard::RGB_ZERO);
    EXPECT_FLOAT_EQ(common->GetOpacity(), 0.6f);
    EXPECT_EQ(common->GetDiffuseColor().GetQualifier(3), ".A");
}

TEST_F(FCDEffectTest, SetImageMakesTheSurfaceAndSamplerOnceAndReusesThem)
{
    FCDImage* image = document.GetImageLibrary()->AddEntity();
    image->SetDaeId("skin");
    FCDTexture* diffuse = common->AddTexture(FCDEffectStandard::DIFFUSE);
    FCDTexture* bump = common->AddTexture(FCDEffectStandard::BUMP);
    diffuse->SetImage(image);
    bump->SetImage(image);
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
    EXPECT_EQ(surface->GetInitializer(), FCDEffectParameterSurface::FROM);
    EXPECT_EQ(sampler->GetSamplerType(), FCDEffectParameterSampler::SAMPLER2D);
    EXPECT_EQ(sampler->GetWrapS(), FCDEffectParameterSampler::WRAP);
    EXPECT_EQ(sampler->GetMinFilter(), FCDEffectParameterSampler::LINEAR);

    image->Release(); // forgotten by the surface
    EXPECT_TRUE(surface->GetImages().empty());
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
    EXPECT_EQ(parameters.Add(10), nullptr);
    auto* integer = static_cast<FCDEffectParameterInt*>(parameters.Get(FCDEffectParameter::INTEGER));
    integer->SetValue(-7);
    integer->SetReference("count");
    integer->AddAnnotation("UIName", "string", "Count");
    EXPECT_EQ(integer->GetValue(), -7);
    EXPECT_EQ(parameters.FindReference("count"), integer);
    EXPECT_EQ(parameters.FindReference("count", FCDEffectParameter::FLOAT), nullptr);
    auto* floating = static_cast<FCDEffectParameterFloat*>(parameters.Get(FCDEffectParameter::FLOAT));
    floating->SetValue(0.5f);
    EXPECT_EQ(floating->GetValue().Get(), 0.5f);
}

TEST_F(FCDEffectTest, ImagesAndMaterials)
{
    FCDImage* image = document.GetImageLibrary()->AddEntity();
    image->SetFilename("textures/skin.png");
    image->SetImageData({1, 2, 3});
    EXPECT_TRUE(image->GetFilename().empty());
    image->SetFilename("textures/skin.png");
    EXPECT_FALSE(image->HasImageData());
    image->SetSize(512, 256);
    EXPECT_EQ(image->GetHeight(), 256u);

    FCDMaterial* material = document.GetMaterialLibrary()->AddEntity();
    EXPECT_EQ(material->GetEffect(), nullptr);
    material->SetEffect(effect);
    EXPECT_EQ(material->GetEffect(), effect);
    material->AddTechniqueHint("PC-OGL", "fast");
    EXPECT_EQ(material->GetTechniqueHints().size(), 1u);
    effect->Release();
    EXPECT_EQ(material->GetEffect(), nullptr);
}

} // namespace
