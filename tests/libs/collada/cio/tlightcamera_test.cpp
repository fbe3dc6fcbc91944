// Lights and cameras made through the document: types, values, ids,
// comparison, binding loaded kit objects, and refusals while unbound.
#include <gtest/gtest.h>

#include "fcdcamera.h"
#include "fcdlibrary.h"
#include "fcdlight.h"
#include "fcdocument.h"
#include "icio.h"
#include "tcamera.h"
#include "tlight.h"

namespace {

// A document after NewDocument, released at the end of the scope.
class LightCameraTestDocument {
public:
    LightCameraTestDocument() : m_document(CioCreateDocument()) { EXPECT_EQ(m_document->NewDocument(nullptr), CIO_OK); }
    ~LightCameraTestDocument() { m_document->Release(); }
    LightCameraTestDocument(const LightCameraTestDocument&) = delete;
    LightCameraTestDocument& operator=(const LightCameraTestDocument&) = delete;
    ICioDocument* operator->() const { return m_document; }
    ICioDocument* get() const { return m_document; }
    FCDocument* kit() const { return static_cast<FCDocument*>(m_document->GetNativeObject()); }

    CioSmartPtr<ICioLight> light(const char* id)
    {
        CioSmartPtr<ICioLight> made;
        EXPECT_EQ(m_document->CreateLight(id, made.Slot()), CIO_OK);
        return made;
    }
    CioSmartPtr<ICioCamera> camera(const char* id)
    {
        CioSmartPtr<ICioCamera> made;
        EXPECT_EQ(m_document->CreateCamera(id, made.Slot()), CIO_OK);
        return made;
    }

private:
    ICioDocument* m_document;
};

} // namespace

TEST(CioLight, TypesMapToTheKitAndOnlyTheFourAreTaken)
{
    LightCameraTestDocument document;
    CioSmartPtr<ICioLight> light = document.light("lamp");
    auto* kitLight = static_cast<FCDLight*>(light->GetNativeObject());
    ASSERT_NE(kitLight, nullptr);
    EXPECT_EQ(light->GetLightType(), 0);
    EXPECT_STREQ(light->GetId(), "lamp");
    EXPECT_TRUE(kitLight->GetName().empty());
    // Type 0 is the recorded one: nothing changes.
    EXPECT_EQ(light->SetLightType(0), CIO_OK);
    EXPECT_EQ(light->GetLightType(), 0);
    EXPECT_EQ(light->SetLightType(5), CIO_E_NULL_POINTER);
    EXPECT_EQ(light->SetLightType(-1), CIO_E_NULL_POINTER);
    EXPECT_EQ(light->GetLightType(), 0);

    const struct {
        int type;
        FCDLight::LightType kit;
    } cases[] = {{1, FCDLight::AMBIENT}, {2, FCDLight::POINT}, {3, FCDLight::SPOT}, {4, FCDLight::DIRECTIONAL}};
    for (const auto& c : cases) {
        EXPECT_EQ(light->SetLightType(c.type), CIO_OK);
        EXPECT_EQ(light->GetLightType(), c.type);
        EXPECT_EQ(kitLight->GetLightType(), c.kit) << c.type;
    }
    // The recorded type does not touch the kit light.
    kitLight->SetLightType(FCDLight::POINT);
    EXPECT_EQ(light->SetLightType(4), CIO_OK);
    EXPECT_EQ(kitLight->GetLightType(), FCDLight::POINT);
}

TEST(CioLight, AttachReadsTheKitTypeAndRefusesOtherObjects)
{
    LightCameraTestDocument document;
    const struct {
        FCDLight::LightType kit;
        int type;
    } cases[] = {{FCDLight::AMBIENT, 1}, {FCDLight::POINT, 2}, {FCDLight::SPOT, 3}, {FCDLight::DIRECTIONAL, 4}};
    for (const auto& c : cases) {
        FCDLight* kitLight = document.kit()->GetLightLibrary()->AddEntity();
        kitLight->SetLightType(c.kit);
        kitLight->SetDaeId("loaded");
        CioSmartPtr<ICioLight> light(new TLight("loaded", document.get()));
        ASSERT_EQ(light->Attach(kitLight), CIO_OK);
        EXPECT_EQ(light->GetLightType(), c.type);
        EXPECT_EQ(light->GetNativeObject(), kitLight);
    }
    CioSmartPtr<ICioLight> light = document.light("lamp");
    EXPECT_EQ(light->Attach(document.kit()->GetCameraLibrary()->AddEntity()), CIO_E_FAILED);
    EXPECT_EQ(light->GetNativeObject(), nullptr);
    EXPECT_EQ(light->Attach(nullptr), CIO_E_FAILED);
}

TEST(CioLight, ValuesRoundTripAndCompareNearly)
{
    LightCameraTestDocument document;
    CioSmartPtr<ICioLight> light = document.light("lamp");
    float r = 0, g = 0, b = 0;
    light->GetColor(&r, &g, &b);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(light->GetConstantAttenuation(), 1.0f);
    EXPECT_EQ(light->GetLinearAttenuation(), 0.0f);
    EXPECT_EQ(light->GetFalloffAngle(), 5.0f);
    EXPECT_EQ(light->GetFalloffExponent(), 1.0f);
    EXPECT_EQ(light->SetLightType(3), CIO_OK);
    EXPECT_EQ(light->SetColor(0.5f, 0.25f, 0.125f), CIO_OK);
    EXPECT_EQ(light->SetConstantAttenuation(2), CIO_OK);
    EXPECT_EQ(light->SetLinearAttenuation(0.5f), CIO_OK);
    EXPECT_EQ(light->SetQuadraticAttenuation(0.25f), CIO_OK);
    EXPECT_EQ(light->SetFalloffAngle(40), CIO_OK);
    EXPECT_EQ(light->SetFalloffExponent(3), CIO_OK);
    light->GetColor(&r, &g, &b);
    EXPECT_EQ(r, 0.5f);
    EXPECT_EQ(g, 0.25f);
    EXPECT_EQ(b, 0.125f);
    EXPECT_EQ(light->GetQuadraticAttenuation(), 0.25f);
    EXPECT_EQ(light->GetFalloffAngle(), 40.0f);

    // A light of the same id in a second document.
    LightCameraTestDocument twinDocument;
    CioSmartPtr<ICioLight> twin = twinDocument.light("lamp");
    twin->SetLightType(3);
    twin->SetColor(0.5f + 1e-6f, 0.25f, 0.125f);
    twin->SetConstantAttenuation(2);
    twin->SetLinearAttenuation(0.5f);
    twin->SetQuadraticAttenuation(0.25f);
    twin->SetFalloffAngle(40);
    twin->SetFalloffExponent(3);
    EXPECT_TRUE(light->IsEqual(twin));
    twin->SetFalloffExponent(3.5f);
    EXPECT_FALSE(light->IsEqual(twin));
    twin->SetFalloffExponent(3);
    twin->SetLightType(2);
    EXPECT_FALSE(light->IsEqual(twin));
    twin->SetLightType(3);
    EXPECT_FALSE(light->IsEqual(document.light("lamp")));
    EXPECT_FALSE(light->IsEqual(nullptr));
    EXPECT_FALSE(light->IsEqual(document.camera("lamp")));
}

TEST(CioCamera, IdsProjectionsAndViews)
{
    LightCameraTestDocument document;
    CioSmartPtr<ICioCamera> camera = document.camera("Main Camera");
    EXPECT_STREQ(camera->GetId(), "Main_Camera-camera");
    EXPECT_STREQ(document.camera("Main Camera")->GetId(), "Main_Camera_0-camera");
    EXPECT_EQ(document->FindCamera("Main_Camera-camera"), camera.Get());
    EXPECT_EQ(camera->GetProjection(), 1);
    EXPECT_EQ(camera->GetXFov(), 60.0f);
    EXPECT_EQ(camera->GetNearZ(), 1.0f);
    EXPECT_EQ(camera->GetFarZ(), 1000.0f);
    EXPECT_EQ(camera->SetProjection(0), CIO_E_NULL_POINTER);
    EXPECT_EQ(camera->SetProjection(3), CIO_E_NULL_POINTER);
    EXPECT_EQ(camera->SetProjection(2), CIO_OK);
    EXPECT_EQ(camera->GetProjection(), 2);
    auto* kitCamera = static_cast<FCDCamera*>(camera->GetNativeObject());
    EXPECT_EQ(kitCamera->GetProjection(), FCDCamera::ORTHOGRAPHIC);
    EXPECT_EQ(camera->SetXMag(12), CIO_OK);
    EXPECT_EQ(camera->GetXFov(), 12.0f);
    EXPECT_TRUE(kitCamera->HasHorizontalView());
    EXPECT_FALSE(kitCamera->HasVerticalView());
    // Both views: the kit derives the aspect ratio; a later ratio overrides it.
    EXPECT_EQ(camera->SetYMag(6), CIO_OK);
    EXPECT_EQ(camera->GetYFov(), 6.0f);
    EXPECT_FLOAT_EQ(camera->GetAspectRatio(), 2.0f);
    EXPECT_EQ(camera->SetAspectRatio(1.5f), CIO_OK);
    EXPECT_EQ(camera->GetAspectRatio(), 1.5f);
}

TEST(CioCamera, AttachTakesTheIdAndComparisonIsExact)
{
    LightCameraTestDocument document;
    CioSmartPtr<ICioCamera> camera = document.camera("eye");
    camera->SetNearZ(0.5f);
    camera->SetFarZ(200);
    camera->SetYFov(40);

    // The kit keeps ids unique within a document: the bound camera lives in another one.
    LightCameraTestDocument loaded;
    FCDCamera* kitCamera = loaded.kit()->GetCameraLibrary()->AddEntity();
    kitCamera->SetDaeId("eye-camera");
    CioSmartPtr<ICioCamera> bound(new TCamera("other", loaded.get()));
    ASSERT_EQ(bound->Attach(kitCamera), CIO_OK);
    EXPECT_STREQ(bound->GetId(), "eye-camera");
    bound->SetNearZ(0.5f);
    bound->SetFarZ(200);
    bound->SetYFov(40);
    EXPECT_TRUE(camera->IsEqual(bound));
    bound->SetNearZ(0.5f + 1e-6f);
    EXPECT_FALSE(camera->IsEqual(bound));
    bound->SetNearZ(0.5f);
    bound->SetProjection(2);
    EXPECT_FALSE(camera->IsEqual(bound));
    EXPECT_FALSE(camera->IsEqual(nullptr));
    EXPECT_EQ(bound->Attach(loaded.kit()->GetLightLibrary()->AddEntity()), CIO_E_FAILED);
    EXPECT_EQ(bound->GetId(), nullptr);
}

TEST(CioCamera, AttachDerivesTheAspectOnlyOfACameraWithBothViews)
{
    LightCameraTestDocument loaded;
    FCDCamera* derived = loaded.kit()->GetCameraLibrary()->AddEntity();
    derived->SetFovX(60);
    derived->SetFovY(40);
    const float expected = derived->GetAspectRatio().Get();
    // As a file leaves them: both views, no aspect ratio read; one view with its ratio.
    const struct {
        bool bothViews;
        float expected;
    } rows[] = {{true, expected}, {false, 1.5f}};
    for (const auto& row : rows) {
        FCDCamera* kitCamera = loaded.kit()->GetCameraLibrary()->AddEntity();
        kitCamera->SetFovX(60);
        if (row.bothViews)
            kitCamera->SetFovY(40);
        kitCamera->SetAspectRatio(row.bothViews ? 1.0f : 1.5f);
        CioSmartPtr<ICioCamera> bound(new TCamera("read", loaded.get()));
        ASSERT_EQ(bound->Attach(kitCamera), CIO_OK);
        EXPECT_EQ(bound->GetAspectRatio(), row.expected) << row.bothViews;
        EXPECT_EQ(bound->GetXFov(), 60) << row.bothViews;
    }
}

TEST(CioLightCamera, UnboundObjectsRefuseValuesAndReadZero)
{
    // Without a document nothing can be made, and every value operation refuses.
    CioSmartPtr<ICioLight> light(new TLight("lamp", nullptr));
    CioSmartPtr<ICioCamera> camera(new TCamera("eye", nullptr));
    EXPECT_EQ(light->Create(), CIO_E_FAILED);
    EXPECT_EQ(camera->Create(), CIO_E_FAILED);
    EXPECT_EQ(light->SetLightType(0), CIO_OK);
    EXPECT_EQ(light->SetLightType(2), CIO_E_FAILED);
    EXPECT_EQ(light->SetColor(1, 1, 1), CIO_E_FAILED);
    EXPECT_EQ(light->SetConstantAttenuation(1), CIO_E_FAILED);
    EXPECT_EQ(light->SetLinearAttenuation(1), CIO_E_FAILED);
    EXPECT_EQ(light->SetQuadraticAttenuation(1), CIO_E_FAILED);
    EXPECT_EQ(light->SetFalloffAngle(1), CIO_E_FAILED);
    EXPECT_EQ(light->SetFalloffExponent(1), CIO_E_FAILED);
    float r = 5, g = 5, b = 5;
    light->GetColor(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);
    EXPECT_EQ(light->GetLightType(), 0);
    EXPECT_EQ(light->GetConstantAttenuation() + light->GetLinearAttenuation() + light->GetQuadraticAttenuation() +
                  light->GetFalloffAngle() + light->GetFalloffExponent(),
              0.0f);
    EXPECT_EQ(light->GetId(), nullptr);
    EXPECT_EQ(light->GetDocument(), nullptr);

    EXPECT_EQ(camera->SetProjection(1), CIO_E_FAILED);
    EXPECT_EQ(camera->SetAspectRatio(1), CIO_E_FAILED);
    EXPECT_EQ(camera->SetNearZ(1), CIO_E_FAILED);
    EXPECT_EQ(camera->SetFarZ(1), CIO_E_FAILED);
    EXPECT_EQ(camera->SetXFov(1), CIO_E_FAILED);
    EXPECT_EQ(camera->SetYFov(1), CIO_E_FAILED);
    EXPECT_EQ(camera->SetXMag(1), CIO_E_FAILED);
    EXPECT_EQ(camera->SetYMag(1), CIO_E_FAILED);
    EXPECT_EQ(camera->GetProjection(), 0);
    EXPECT_EQ(camera->GetAspectRatio() + camera->GetNearZ() + camera->GetFarZ() + camera->GetXFov() + camera->GetYFov() +
                  camera->GetXMag() + camera->GetYMag(),
              0.0f);
    EXPECT_EQ(camera->GetId(), nullptr);
    // Two unbound objects of a kind compare equal: all their values are zero.
    EXPECT_TRUE(light->IsEqual(CioSmartPtr<ICioLight>(new TLight(nullptr, nullptr))));
}
