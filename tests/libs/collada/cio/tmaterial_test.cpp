// Materials made through the document: display names, the effect and its
// COMMON profile, colours, transparency by mode, textures, properties,
// binding loaded kit materials, and refusals while unbound.
#include <gtest/gtest.h>

#include <string>

#include "cioinstalledparts.h"
#include "cionodetestparts.h"
#include "fcdeffect.h"
#include "fcdeffectstandard.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdtexture.h"
#include "icio.h"
#include "tlibrarynodeparts.h"
#include "tmaterial.h"

namespace {

// A document after NewDocument, released at the end of the scope.
class MaterialTestDocument {
public:
    MaterialTestDocument() : m_document(CioCreateDocument()) { EXPECT_EQ(m_document->NewDocument(nullptr), CIO_OK); }
    ~MaterialTestDocument() { m_document->Release(); }
    MaterialTestDocument(const MaterialTestDocument&) = delete;
    MaterialTestDocument& operator=(const MaterialTestDocument&) = delete;
    ICioDocument* operator->() const { return m_document; }
    ICioDocument* get() const { return m_document; }
    FCDocument* kit() const { return static_cast<FCDocument*>(m_document->GetNativeObject()); }

    CioSmartPtr<ICioMaterial> material(const char* id)
    {
        CioSmartPtr<ICioMaterial> made;
        EXPECT_EQ(m_document->CreateMaterial(id, made.Slot()), CIO_OK);
        return made;
    }
    CioSmartPtr<ICioImage> image(const char* id)
    {
        CioSmartPtr<ICioImage> made;
        EXPECT_EQ(m_document->CreateImage(id, made.Slot()), CIO_OK);
        return made;
    }

private:
    ICioDocument* m_document;
};

FCDMaterial* materialTestKit(ICioMaterial* material)
{
    return static_cast<FCDMaterial*>(material->GetNativeObject());
}

FCDEffectStandard* materialTestProfile(ICioMaterial* material)
{
    FCDEffect* effect = materialTestKit(material)->GetEffect();
    return effect ? FUDynamicCast<FCDEffectStandard>(effect->FindProfile(FCDEffectProfile::COMMON)) : nullptr;
}

// The library's parts with a holder that keeps its content in memory.
class MaterialTestParts : public CioInstalledParts<TLibraryNodeParts> {
public:
    TPropertyHolderContent* MakePropertyHolder() override { return new CioNodeTestHolderContent; }
};

} // namespace

TEST(CioMaterial, CreateNamesTheMaterialAndGivesItALambertEffect)
{
    MaterialTestDocument document;
    const struct {
        const char* name;
        const char* displayName;
        const char* kitName; // the kit's name keeps no blanks
        const char* id;      // the kit's ids keep ASCII only
    } cases[] = {{"skin", "skin", "skin", "skin"},
                 {"2nd skin", "oxa_2nd skin", "oxa_2nd_skin", "a2nd_skin"},
                 {"\xc3\xa9t\xc3\xa9", "oxa_\xc3\xa9t\xc3\xa9", "oxa_\xc3\xa9t\xc3\xa9", "a__t__"},
                 {"", "", "", "a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CioSmartPtr<ICioMaterial> material = document.material(c.name);
        EXPECT_STREQ(material->GetName(), c.displayName);
        EXPECT_EQ(materialTestKit(material)->GetName(), c.kitName);
        EXPECT_STREQ(material->GetId(), c.id);
        EXPECT_EQ(document->FindMaterial(c.id), material.Get());
        FCDEffect* effect = materialTestKit(material)->GetEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetDaeId(), std::string(c.id) + "-effect");
        ASSERT_NE(materialTestProfile(material), nullptr);
        EXPECT_EQ(materialTestProfile(material)->GetLightingType(), FCDEffectStandard::LAMBERT);
    }
    CioSmartPtr<ICioMaterial> material = document.material("skin");
    EXPECT_EQ(material->SetName("Other"), CIO_OK);
    EXPECT_STREQ(material->GetName(), "skin");
    EXPECT_EQ(materialTestKit(material)->GetName(), "Other");
    EXPECT_EQ(material->SetName(nullptr), CIO_E_NULL_POINTER);
}

TEST(CioMaterial, AttachDropsThePrefixAndGivesAnEffectWithoutCommonProfileANewOne)
{
    MaterialTestDocument document;
    FCDMaterial* named = document.kit()->GetMaterialLibrary()->AddEntity();
    named->SetDaeId("loaded");
    named->SetName("oxa_2nd_skin");
    FCDEffect* effect = document.kit()->GetEffectLibrary()->AddEntity();
    effect->SetDaeId("shader-fx");
    effect->AddProfile(FCDEffectProfile::CG);
    named->SetEffect(effect);
    CioSmartPtr<ICioMaterial> material(new TMaterial("loaded", document.get()));
    ASSERT_EQ(material->Attach(named), CIO_OK);
    EXPECT_STREQ(material->GetName(), "2nd_skin");
    EXPECT_STREQ(material->GetId(), "loaded");
    EXPECT_NE(named->GetEffect(), effect);
    EXPECT_EQ(named->GetEffect()->GetDaeId(), "loaded-effect");
    ASSERT_NE(materialTestProfile(material), nullptr);
    EXPECT_EQ(materialTestProfile(material)->GetLightingType(), FCDEffectStandard::LAMBERT);

    // An effect with a COMMON profile keeps it, shading and all.
    FCDMaterial* phong = document.kit()->GetMaterialLibrary()->AddEntity();
    FCDEffect* phongEffect = document.kit()->GetEffectLibrary()->AddEntity();
    auto* profile = static_cast<FCDEffectStandard*>(phongEffect->AddProfile(FCDEffectProfile::COMMON));
    profile->SetLightingType(FCDEffectStandard::PHONG);
    phong->SetEffect(phongEffect);
    CioSmartPtr<ICioMaterial> kept(new TMaterial("phong", document.get()));
    ASSERT_EQ(kept->Attach(phong), CIO_OK);
    EXPECT_EQ(phong->GetEffect(), phongEffect);
    EXPECT_EQ(materialTestProfile(kept), profile);
    EXPECT_STREQ(kept->GetName(), "");

    EXPECT_EQ(kept->Attach(effect), CIO_E_FAILED);
    EXPECT_EQ(kept->GetNativeObject(), nullptr);
    EXPECT_EQ(kept->Attach(nullptr), CIO_E_FAILED);
}

TEST(CioMaterial, ColoursAndTransparencyByMode)
{
    MaterialTestDocument document;
    CioSmartPtr<ICioMaterial> material = document.material("skin");
    FCDEffectStandard* profile = materialTestProfile(material);
    EXPECT_EQ(material->SetDiffuseColor(0.5f, 0.25f, 0.125f), CIO_OK);
    EXPECT_EQ(material->SetAmbientColor(0.1f, 0.2f, 0.3f), CIO_OK);
    EXPECT_FALSE(profile->IsReflective());
    EXPECT_EQ(material->SetReflectiveColor(0.7f, 0.8f, 0.9f), CIO_OK);
    EXPECT_TRUE(profile->IsReflective());
    EXPECT_EQ(profile->GetDiffuseColor().Get().w, 1.0f);
    float r = 0, g = 0, b = 0;
    material->GetDiffuseColor(&r, &g, &b);
    EXPECT_EQ(r, 0.5f);
    EXPECT_EQ(b, 0.125f);
    material->GetAmbientColor(&r, &g, &b);
    EXPECT_EQ(g, 0.2f);
    material->GetReflectiveColor(&r, &g, &b);
    EXPECT_EQ(r, 0.7f);

    const struct {
        FCDEffectStandard::TransparencyMode mode;
        float factor;
    } cases[] = {{FCDEffectStandard::A_ONE, 0.75f}, {FCDEffectStandard::RGB_ZERO, 0.25f}};
    for (const auto& c : cases) {
        profile->SetTransparencyMode(c.mode);
        EXPECT_EQ(material->SetTransparency(0.25f), CIO_OK);
        EXPECT_EQ(profile->GetTranslucencyFactor().Get(), c.factor) << c.mode;
        EXPECT_FLOAT_EQ(material->GetTransparency(), 0.25f) << c.mode;
    }
}

TEST(CioMaterial, TexturesUseOneKitTexturePerChannel)
{
    MaterialTestDocument document;
    CioSmartPtr<ICioMaterial> material = document.material("skin");
    FCDEffectStandard* profile = materialTestProfile(material);
    CioSmartPtr<ICioImage> first = document.image("first");
    CioSmartPtr<ICioImage> second = document.image("second");
    using Setter = unsigned long (ICioMaterial::*)(ICioImage*);
    using Getter = ICioImage* (ICioMaterial::*)();
    const struct {
        Setter set;
        Getter get;
        FCDEffectStandard::TextureChannel channel;
    } cases[] = {{&ICioMaterial::SetDiffuseTexture, &ICioMaterial::GetDiffuseTexture, FCDEffectStandard::DIFFUSE},
                 {&ICioMaterial::SetTransparencyTexture, &ICioMaterial::GetTransparencyTexture, FCDEffectStandard::TRANSPARENT},
                 {&ICioMaterial::SetAmbientTexture, &ICioMaterial::GetAmbientTexture, FCDEffectStandard::AMBIENT},
                 {&ICioMaterial::SetReflectiveTexture, &ICioMaterial::GetReflectiveTexture, FCDEffectStandard::REFLECTION}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ((material->*c.set)(first), CIO_OK);
        ASSERT_EQ(profile->GetTextureCount(c.channel), 1u);
        FCDTexture* texture = profile->GetTexture(c.channel, 0);
        EXPECT_EQ(texture->GetImage(), first->GetNativeObject());
        EXPECT_EQ(texture->GetTexcoordSemantic(), "UVSET0");
        EXPECT_EQ((material.Get()->*c.get)(), first.Get());
        // The same image again changes nothing, even a kit texture changed meanwhile.
        texture->SetTexcoordSemantic("CHANGED");
        EXPECT_EQ((material->*c.set)(first), CIO_OK);
        EXPECT_EQ(texture->GetTexcoordSemantic(), "CHANGED");
        EXPECT_EQ((material->*c.set)(second), CIO_OK);
        EXPECT_EQ(profile->GetTextureCount(c.channel), 1u);
        EXPECT_EQ(texture->GetImage(), second->GetNativeObject());
        // Null clears only the stored image.
        EXPECT_EQ((material->*c.set)(nullptr), CIO_OK);
        EXPECT_EQ((material.Get()->*c.get)(), nullptr);
        EXPECT_EQ(texture->GetImage(), second->GetNativeObject());
    }
}

TEST(CioMaterial, PropertiesLiveInTheHolderAndCount)
{
    MaterialTestParts parts;
    MaterialTestDocument document;
    CioSmartPtr<ICioMaterial> material = document.material("skin");
    CioSmartPtr<ICioProperty> property;
    ASSERT_EQ(material->CreateProperty("gloss", property.Slot()), CIO_OK);
    EXPECT_EQ(material->GetPropertyCount(), 1);
    EXPECT_EQ(material->FindProperty("gloss"), 0);
    EXPECT_EQ(material->GetProperty(0), property.Get());
    EXPECT_EQ(property->GetHolder(), static_cast<ICioPropertyHolder*>(material.Get()));
    CioSmartPtr<ICioProperty> again;
    EXPECT_EQ(material->CreateProperty("gloss", again.Slot()), CIO_E_NULL_POINTER);
    EXPECT_EQ(material->CreateProperty(nullptr, again.Slot()), CIO_E_NULL_POINTER);
    EXPECT_NE(material->GetCustomSettings(), nullptr);
    EXPECT_EQ(material->Resolve(), CIO_OK);

    // Equal to a material of the same id and values in another document, until the properties differ.
    MaterialTestDocument twinDocument;
    CioSmartPtr<ICioMaterial> twin = twinDocument.material("skin");
    EXPECT_FALSE(material->IsEqual(twin));
    CioSmartPtr<ICioProperty> twinProperty;
    ASSERT_EQ(twin->CreateProperty("gloss", twinProperty.Slot()), CIO_OK);
    EXPECT_TRUE(material->IsEqual(twin));
    twin->SetDiffuseColor(0.5f + 1e-6f, 0.5f, 0.5f);
    EXPECT_TRUE(material->IsEqual(twin));
    twin->SetTransparency(0.1f);
    EXPECT_FALSE(material->IsEqual(twin));
    twin->SetTransparency(0);
    CioSmartPtr<ICioImage> image = twinDocument.image("map");
    twin->SetAmbientTexture(image);
    EXPECT_FALSE(material->IsEqual(twin));
    EXPECT_FALSE(twin->IsEqual(material));
    EXPECT_FALSE(material->IsEqual(nullptr));
    EXPECT_FALSE(material->IsEqual(image));
}

TEST(CioMaterial, UnboundMaterialsRefuseAndReadNothing)
{
    CioSmartPtr<ICioMaterial> material(new TMaterial("skin", nullptr));
    EXPECT_EQ(material->Create(), CIO_E_FAILED);
    EXPECT_EQ(material->SetName("x"), CIO_E_FAILED);
    EXPECT_EQ(material->SetDiffuseColor(1, 1, 1), CIO_E_FAILED);
    EXPECT_EQ(material->SetAmbientColor(1, 1, 1), CIO_E_FAILED);
    EXPECT_EQ(material->SetReflectiveColor(1, 1, 1), CIO_E_FAILED);
    EXPECT_EQ(material->SetTransparency(0.5f), CIO_E_FAILED);
    MaterialTestDocument document;
    CioSmartPtr<ICioImage> image = document.image("map");
    EXPECT_EQ(material->SetDiffuseTexture(image), CIO_E_FAILED);
    EXPECT_EQ(material->GetDiffuseTexture(), nullptr);
    EXPECT_EQ(material->SetDiffuseTexture(nullptr), CIO_OK);
    float r = 5, g = 5, b = 5;
    material->GetDiffuseColor(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);
    EXPECT_EQ(material->GetTransparency(), 0.0f);
    EXPECT_EQ(material->GetId(), nullptr);
    EXPECT_STREQ(material->GetName(), "");
    EXPECT_EQ(material->GetPropertyCount(), 0);
    EXPECT_EQ(material->GetProperty(0), nullptr);
    EXPECT_EQ(material->GetCustomSettings(), nullptr);
    CioSmartPtr<ICioProperty> property;
    EXPECT_EQ(material->CreateProperty("gloss", property.Slot()), CIO_E_FAILED);

    // A kit material without effect cannot get one without a kit document.
    FCDMaterial* kitMaterial = document.kit()->GetMaterialLibrary()->AddEntity();
    CioSmartPtr<ICioMaterial> orphan(new TMaterial("orphan", nullptr));
    EXPECT_EQ(orphan->Attach(kitMaterial), CIO_E_FAILED);
    EXPECT_EQ(orphan->SetDiffuseColor(1, 1, 1), CIO_E_FAILED);
}
