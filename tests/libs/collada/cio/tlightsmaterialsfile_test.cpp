// Lights of the four types, cameras of both projections and views, and
// materials with colours, textures and transparency, placed on scene nodes
// (the materials through a geometry's bindings), saved, checked by outside readers and loaded back equal.
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fcdeffect.h"
#include "fcdeffectstandard.h"
#include "fcdmaterial.h"
#include "icio.h"
#include "oxcolladatools.h"

namespace {

struct LightsFileLight {
    const char* id;
    int type;
    const char* readerType;
};

const LightsFileLight kLightsFileLights[] = {
    {"sky", 1, "AmbientLight"}, {"bulb", 2, "PointLight"}, {"spot", 3, "SpotLight"}, {"sun", 4, "DirectionalLight"}};

FCDEffectStandard* lightsFileProfile(ICioMaterial* material)
{
    FCDEffect* effect = static_cast<FCDMaterial*>(material->GetNativeObject())->GetEffect();
    return effect ? FUDynamicCast<FCDEffectStandard>(effect->FindProfile(FCDEffectProfile::COMMON)) : nullptr;
}

// The pycollada summary of the effect with the id.
QJsonObject lightsFileEffect(const QJsonObject& summary, const QString& id)
{
    for (const QJsonValue& effect : summary.value("effects").toArray()) {
        if (effect.toObject().value("id").toString() == id)
            return effect.toObject();
    }
    return {};
}

// The pycollada reading of the first scene node with the id, searched depth first.
QJsonObject lightsFileNode(const QJsonObject& read, const QString& id)
{
    std::vector<QJsonObject> open;
    for (const QJsonValue& scene : read.value("scenes").toObject())
        for (const QJsonValue& node : scene.toArray())
            open.push_back(node.toObject());
    while (!open.empty()) {
        const QJsonObject node = open.back();
        open.pop_back();
        if (node.value("id").toString() == id)
            return node;
        for (const QJsonValue& child : node.value("children").toArray())
            open.push_back(child.toObject());
    }
    return {};
}

} // namespace

TEST(CioLightsMaterialsFile, SavedLightsCamerasAndMaterialsAreValidReadByOthersAndLoadEqual)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("studio.dae").toStdString();

    ICioDocument* saved = CioCreateDocument();
    ASSERT_EQ(saved->NewDocument(nullptr), CIO_OK);
    CioSmartPtr<ICioScene> scene;
    ASSERT_EQ(saved->CreateScene("studio", scene.Slot()), CIO_OK);
    std::vector<CioSmartPtr<ICioNode>> nodes;
    auto place = [&](const char* name) {
        // Node ids share the document's ids with the lights and cameras.
        CioSmartPtr<ICioNode> node;
        EXPECT_EQ(scene->CreateNode(name, node.Slot()), CIO_OK);
        nodes.push_back(node);
        return node;
    };
    for (const LightsFileLight& l : kLightsFileLights) {
        CioSmartPtr<ICioLight> light;
        ASSERT_EQ(saved->CreateLight(l.id, light.Slot()), CIO_OK);
        ASSERT_EQ(light->SetLightType(l.type), CIO_OK);
        light->SetColor(0.5f, 0.25f * l.type, 1);
        // Reading takes attenuation factors below 1 as their reciprocals: these stay.
        light->SetConstantAttenuation(1);
        light->SetLinearAttenuation(1.5f);
        light->SetQuadraticAttenuation(2);
        // Only spot and directional lights keep a fall-off in the file.
        if (l.type >= 3) {
            light->SetFalloffAngle(30);
            light->SetFalloffExponent(2);
        }
        CioSmartPtr<ICioLightInstance> instance;
        ASSERT_EQ(place((std::string("at ") + l.id).c_str())->CreateLightInstance(instance.Slot()), CIO_OK);
        ASSERT_EQ(instance->SetLight(light), CIO_OK);
    }
    const struct {
        const char* name;
        int projection;
        float x, y; // 0: the view is not set
    } cameras[] = {{"wide", 1, 70, 0}, {"tall", 1, 0, 45}, {"both", 1, 60, 40}, {"plan", 2, 12, 0}};
    for (const auto& c : cameras) {
        CioSmartPtr<ICioCamera> camera;
        ASSERT_EQ(saved->CreateCamera(c.name, camera.Slot()), CIO_OK);
        ASSERT_EQ(camera->SetProjection(c.projection), CIO_OK);
        if (c.x != 0)
            camera->SetXFov(c.x);
        if (c.y != 0)
            camera->SetYFov(c.y);
        camera->SetNearZ(0.5f);
        camera->SetFarZ(500);
        CioSmartPtr<ICioCameraInstance> instance;
        ASSERT_EQ(place((std::string("at ") + c.name).c_str())->CreateCameraInstance(instance.Slot()), CIO_OK);
        ASSERT_EQ(instance->SetCamera(camera), CIO_OK);
    }
    CioSmartPtr<ICioImage> skinMap;
    CioSmartPtr<ICioImage> maskMap;
    ASSERT_EQ(saved->CreateImage("skin-map", skinMap.Slot()), CIO_OK);
    ASSERT_EQ(saved->CreateImage("mask-map", maskMap.Slot()), CIO_OK);
    // Relative paths read back against the file's folder: these are absolute.
    skinMap->SetFileName(folder.filePath("skin.png").toUtf8().constData());
    maskMap->SetFileName(folder.filePath("mask.png").toUtf8().constData());
    CioSmartPtr<ICioMaterial> skin;
    ASSERT_EQ(saved->CreateMaterial("2nd", skin.Slot()), CIO_OK);
    // A textured channel is written with its texture instead of its colour, and read back white.
    skin->SetDiffuseColor(1, 1, 1);
    skin->SetAmbientColor(0.1f, 0.1f, 0.2f);
    skin->SetReflectiveColor(0.3f, 0.3f, 0.3f);
    skin->SetDiffuseTexture(skinMap);
    skin->SetTransparency(0.25f);
    CioSmartPtr<ICioMaterial> glass;
    ASSERT_EQ(saved->CreateMaterial("glass", glass.Slot()), CIO_OK);
    glass->SetDiffuseColor(0.8f, 0.6f, 0.5f);
    lightsFileProfile(glass)->SetTransparencyMode(FCDEffectStandard::RGB_ZERO);
    glass->SetTransparency(0.25f);
    CioSmartPtr<ICioMaterial> veil;
    ASSERT_EQ(saved->CreateMaterial("veil", veil.Slot()), CIO_OK);
    veil->SetTransparencyTexture(maskMap);
    const QString file = QString::fromStdString(path);
    {
        // The outside reader stops at the extra element of a primitive list:
        // it reads the file before the figure.
        ASSERT_EQ(saved->Save(path.c_str()), CIO_OK);
        const OxColladaTools::Result assimp = OxColladaTools::assimpRawInfo(file);
        EXPECT_TRUE(assimp.ok()) << assimp.output.toStdString();
        EXPECT_TRUE(assimp.output.contains(QRegularExpression("Lights:\\s+4\\b"))) << assimp.output.toStdString();
        EXPECT_TRUE(assimp.output.contains(QRegularExpression("Cameras:\\s+4\\b"))) << assimp.output.toStdString();
    }
    // A figure wearing two of them through its geometry's material bindings.
    CioSmartPtr<ICioGeometry> figure;
    ASSERT_EQ(saved->CreateGeometry("figure", figure.Slot()), CIO_OK);
    const float xyz[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float uv[] = {0, 0, 1, 0, 0, 1};
    figure->GetPositions()->SetData(3, xyz);
    figure->GetNormals()->SetData(3, xyz);
    figure->GetUVs()->SetData(3, uv);
    const int triangle[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (const char* symbol : {"skinned", "glazed"}) {
        CioSmartPtr<ICioPolygons> polygons;
        ASSERT_EQ(figure->CreatePolygons(polygons.Slot()), CIO_OK);
        polygons->SetMaterial(symbol);
        polygons->AddPolygon(3, triangle);
    }
    CioSmartPtr<ICioNode> dressed = place("dressed");
    CioSmartPtr<ICioGeometryInstance> wearing;
    ASSERT_EQ(dressed->CreateGeometryInstance(wearing.Slot()), CIO_OK);
    ASSERT_EQ(wearing->SetGeometry(figure), CIO_OK);
    ASSERT_EQ(wearing->AddMaterialBinding(skin, "skinned"), CIO_OK);
    ASSERT_EQ(wearing->AddMaterialBinding(glass, "glazed"), CIO_OK);
    ASSERT_EQ(saved->Save(path.c_str()), CIO_OK);

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const QJsonObject read = OxColladaTools::pyColladaEntities(file);
    ASSERT_FALSE(read.contains("probe_failure")) << read.value("probe_failure").toString().toStdString();
    const QJsonObject lights = read.value("lights").toObject();
    for (const LightsFileLight& l : kLightsFileLights) {
        const QJsonObject light = lights.value(l.id).toObject();
        EXPECT_EQ(light.value("type").toString(), l.readerType) << l.id;
        EXPECT_EQ(light.value("color").toArray(), QJsonArray({0.5, 0.25 * l.type, 1.0})) << l.id;
        if (l.type == 2 || l.type == 3) {
            EXPECT_EQ(light.value("linear_att").toDouble(), 1.5) << l.id;
            EXPECT_EQ(light.value("quad_att").toDouble(), 2.0) << l.id;
        }
    }
    EXPECT_EQ(lights.value("spot").toObject().value("falloff_ang").toDouble(), 30.0);
    const QJsonObject readCameras = read.value("cameras").toObject();
    EXPECT_EQ(readCameras.value("wide-camera").toObject().value("xfov").toDouble(), 70.0);
    EXPECT_EQ(readCameras.value("tall-camera").toObject().value("yfov").toDouble(), 45.0);
    EXPECT_EQ(readCameras.value("both-camera").toObject().value("xfov").toDouble(), 60.0);
    EXPECT_EQ(readCameras.value("both-camera").toObject().value("yfov").toDouble(), 40.0);
    EXPECT_EQ(readCameras.value("plan-camera").toObject().value("type").toString(), "OrthographicCamera");
    EXPECT_EQ(readCameras.value("plan-camera").toObject().value("xmag").toDouble(), 12.0);
    EXPECT_EQ(readCameras.value("plan-camera").toObject().value("znear").toDouble(), 0.5);
    EXPECT_EQ(readCameras.value("plan-camera").toObject().value("zfar").toDouble(), 500.0);
    EXPECT_TRUE(read.value("images").toObject().value("skin-map").toString().endsWith("skin.png"));
    EXPECT_EQ(read.value("materials").toObject().value("a2nd").toString(), "a2nd-effect");
    const QJsonObject summary = OxColladaTools::pyColladaSummary(file);
    const QJsonObject skinEffect = lightsFileEffect(summary, "a2nd-effect");
    EXPECT_EQ(skinEffect.value("shadingtype").toString(), "lambert");
    EXPECT_EQ(skinEffect.value("diffuse").toObject().value("image").toString(), "skin-map");
    EXPECT_EQ(lightsFileEffect(summary, "veil-effect").value("transparent").toObject().value("image").toString(), "mask-map");
    EXPECT_EQ(skinEffect.value("transparency").toDouble(), 0.75);
    EXPECT_EQ(lightsFileEffect(summary, "glass-effect").value("transparency").toDouble(), 0.25);
    EXPECT_EQ(lightsFileEffect(summary, "glass-effect").value("opaque_mode").toString(), "RGB_ZERO");
    const QJsonObject placed = lightsFileNode(OxColladaTools::pyColladaNodes(file), "dressed");
    QJsonObject figureRead;
    for (const QJsonValue& child : placed.value("children").toArray()) {
        if (child.toObject().value("kind").toString() == "GeometryNode")
            figureRead = child.toObject();
    }
    EXPECT_EQ(figureRead.value("geometry").toString(), "figure");
    EXPECT_EQ(figureRead.value("materials").toObject(), QJsonObject({{"skinned", "a2nd"}, {"glazed", "glass"}}));

    ICioDocument* loaded = CioCreateDocument();
    ASSERT_EQ(loaded->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(loaded->Load(path.c_str()), CIO_OK);
    ASSERT_EQ(loaded->GetLightCount(), 4);
    ASSERT_EQ(loaded->GetCameraCount(), 4);
    ASSERT_EQ(loaded->GetMaterialCount(), 3);
    // Reading turns the attenuation factors an ambient light does not write
    // (linear and quadratic 0) into their reciprocals: it keeps only its type and colour.
    for (int i = 1; i < saved->GetLightCount(); ++i)
        EXPECT_TRUE(saved->GetLight(i)->IsEqual(loaded->FindLight(saved->GetLight(i)->GetId()))) << i;
    ICioLight* sky = loaded->FindLight("sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->GetLightType(), 1);
    // A camera read with both views takes its aspect ratio from them.
    for (int i = 0; i < saved->GetCameraCount(); ++i) {
        ICioCamera* camera = saved->GetCamera(i);
        EXPECT_TRUE(camera->IsEqual(loaded->FindCamera(camera->GetId()))) << i;
    }
    ICioMaterial* loadedSkin = loaded->FindMaterial("a2nd");
    ASSERT_NE(loadedSkin, nullptr);
    EXPECT_TRUE(skin->IsEqual(loadedSkin));
    EXPECT_TRUE(glass->IsEqual(loaded->FindMaterial("glass")));
    EXPECT_TRUE(veil->IsEqual(loaded->FindMaterial("veil")));
    EXPECT_STREQ(loadedSkin->GetName(), "2nd");
    EXPECT_EQ(loadedSkin->GetDiffuseTexture(), loaded->FindImage("skin-map"));
    EXPECT_EQ(static_cast<FCDMaterial*>(loadedSkin->GetNativeObject())->GetEffect()->GetDaeId(), "a2nd-effect");
    EXPECT_EQ(lightsFileProfile(loadedSkin)->GetLightingType(), FCDEffectStandard::LAMBERT);
    // The loaded nodes' instances are bound to the loaded lights and cameras.
    ICioNode* spotNode = loaded->FindNode("at_spot");
    ASSERT_TRUE(spotNode && spotNode->GetLightInstance());
    EXPECT_EQ(spotNode->GetLightInstance()->GetLight(), loaded->FindLight("spot"));
    ICioNode* planNode = loaded->FindNode("at_plan");
    ASSERT_TRUE(planNode && planNode->GetCameraInstance());
    EXPECT_EQ(planNode->GetCameraInstance()->GetCamera(), loaded->FindCamera("plan-camera"));
    ICioNode* dressedRead = loaded->FindNode("dressed");
    ASSERT_TRUE(dressedRead && dressedRead->GetGeometryInstance());
    EXPECT_TRUE(dressed->IsEqual(dressedRead));
    ICioGeometryInstance* wearingRead = dressedRead->GetGeometryInstance();
    EXPECT_EQ(wearingRead->GetGeometry(), loaded->FindGeometry("figure"));
    EXPECT_EQ(wearingRead->GetMaterialBindingCount(), 2);
    EXPECT_EQ(wearingRead->FindMaterial("skinned"), loadedSkin);
    EXPECT_EQ(wearingRead->FindMaterial("glazed"), loaded->FindMaterial("glass"));
    loaded->Release();
    skin = nullptr;
    glass = nullptr;
    veil = nullptr;
    wearing = nullptr;
    dressed = nullptr;
    figure = nullptr;
    skinMap = nullptr;
    maskMap = nullptr;
    nodes.clear();
    scene = nullptr;
    saved->Release();
}
