// A spot light and a perspective camera instanced on child nodes and a node
// instance, saved, checked by outside readers and bound again after loading.
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cioinstancedoubles.h"
#include "ciotransformwrapper.h"
#include "fcdentityinstance.h"
#include "fcdentityreference.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "tcamerainstance.h"
#include "tlightinstance.h"
#include "tnodeinstance.h"

namespace {

// GetNativeObject hands back an untyped pointer, and the cast checks nothing at run time. It holds
// only for a document whose native object is an FCDocument; both tests here call NewDocument
// before they use it.
FCDocument* instanceFileKit(ICioDocument* document)
{
    return static_cast<FCDocument*>(document->GetNativeObject());
}

// The id is set at once because it is the one handle that survives saving: after loading, the
// nodes are new objects and instanceFileFind gets them back by these ids. Keep the ids distinct
// within a scene.
FCDSceneNode* instanceFileAddNode(FCDSceneNode* parent, const char* id)
{
    FCDSceneNode* node = parent->AddChildNode();
    node->SetDaeId(id);
    return node;
}

// Searches depth first, a node before its children, and returns the first match, or null when the
// id is nowhere below. From "stage" in the first test, looking for "eye" visits stage, figure,
// lamp and then eye.
FCDSceneNode* instanceFileFind(FCDSceneNode* node, const std::string& id)
{
    if (node->GetDaeId() == id)
        return node;
    for (size_t i = 0; i < node->GetChildrenCount(); ++i) {
        if (FCDSceneNode* found = instanceFileFind(node->GetChild(i), id))
            return found;
    }
    return nullptr;
}

} // namespace

TEST(CioInstanceFile, LightCameraAndNodeInstancesSaveValidAndBindAgain)
{
    // Removes the folder with the saved file when the test ends, so it has to outlive both the
    // outside readers and the second document's Load.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("stage.dae").toStdString();

    CioSmartPtr<InstanceDocumentDouble> saved(new InstanceDocumentDouble);
    ASSERT_EQ(saved->NewDocument(nullptr), CIO_OK);
    FCDocument* kit = instanceFileKit(saved);
    FCDSceneNode* scene = kit->GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("stage");
    // Makes this scene the one the document shows. The loaded document is later asked for it
    // through GetVisualSceneInstance, which must not be null.
    kit->GetVisualSceneRootReference()->SetEntity(scene);
    // The tree is stage with figure and twin, and figure with lamp, eye and marker. Since twin
    // stands outside figure, its instance of marker points into another branch.
    FCDSceneNode* figure = instanceFileAddNode(scene, "figure");
    FCDSceneNode* lamp = instanceFileAddNode(figure, "lamp");
    FCDSceneNode* eye = instanceFileAddNode(figure, "eye");
    FCDSceneNode* marker = instanceFileAddNode(figure, "marker");
    FCDSceneNode* twin = instanceFileAddNode(scene, "twin");

    CioSmartPtr<ICioLight> light;
    ASSERT_EQ(saved->CreateLight("spot", light.Slot()), CIO_OK);
    // Type 3 has to come out as a spot light: pycollada is expected to report "SpotLight" for it
    // below.
    light->SetLightType(3);
    light->SetColor(1, 0.5f, 0.25f);
    light->SetFalloffAngle(35);
    // Reading takes attenuation factors below 1 as their reciprocals: these stay.
    light->SetLinearAttenuation(1);
    light->SetQuadraticAttenuation(2);
    CioSmartPtr<ICioCamera> camera;
    // The camera shares its name with the scene node "eye", whose id is already taken. In the file
    // it is therefore looked up as "eye-camera", while the light keeps "spot".
    ASSERT_EQ(saved->CreateCamera("eye", camera.Slot()), CIO_OK);
    // Projection 1 is the perspective one, matched below by "PerspectiveCamera".
    camera->SetProjection(1);
    camera->SetNearZ(0.5f);
    camera->SetYFov(40);

    // The doubles play the owning nodes: each joins a kit scene node to the document, and the
    // instances reach both through it.
    CioSmartPtr<InstanceNodeDouble> lampNode(new InstanceNodeDouble(lamp, saved));
    CioSmartPtr<InstanceNodeDouble> eyeNode(new InstanceNodeDouble(eye, saved));
    CioSmartPtr<ICioLightInstance> lightInstance(new TLightInstance(lampNode));
    // Create has to come before SetLight, which fails while there is no kit instance to put the
    // light in. The camera instance below follows the same order.
    ASSERT_EQ(lightInstance->Create(), CIO_OK);
    ASSERT_EQ(lightInstance->SetLight(light), CIO_OK);
    CioSmartPtr<ICioCameraInstance> cameraInstance(new TCameraInstance(eyeNode));
    ASSERT_EQ(cameraInstance->Create(), CIO_OK);
    ASSERT_EQ(cameraInstance->SetCamera(camera), CIO_OK);
    // Node instances are only read: the file gets one from the kit.
    twin->AddInstance(marker);
    ASSERT_EQ(saved->Save(path.c_str()), CIO_OK);

    const QString file = QString::fromStdString(path);
    // Three separate readers judge the same file: the schema, assimp and pycollada. The first two
    // use EXPECT, so a complaint from one does not hide what the others say.
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const OxColladaTools::Result assimp = OxColladaTools::assimpRawInfo(file);
    EXPECT_TRUE(assimp.ok()) << assimp.output.toStdString();
    // The closing \b keeps a count that merely starts with 1 from matching: "Lights: 12" has no
    // word boundary after the 1 and fails.
    EXPECT_TRUE(assimp.output.contains(QRegularExpression("Lights:\\s+1\\b"))) << assimp.output.toStdString();
    EXPECT_TRUE(assimp.output.contains(QRegularExpression("Cameras:\\s+1\\b"))) << assimp.output.toStdString();
    const QJsonObject read = OxColladaTools::pyColladaEntities(file);
    // Stops here if the probe itself failed. Otherwise the lookups below would yield empty strings
    // and report a wrong type instead of the real cause.
    ASSERT_FALSE(read.contains("probe_failure")) << read.value("probe_failure").toString().toStdString();
    EXPECT_EQ(read.value("lights").toObject().value("spot").toObject().value("type").toString(), "SpotLight");
    EXPECT_EQ(read.value("cameras").toObject().value("eye-camera").toObject().value("type").toString(), "PerspectiveCamera");

    // A second document reads the file while the first stays alive, because its light, camera and
    // instances are the measure for the loaded ones.
    CioSmartPtr<InstanceDocumentDouble> loaded(new InstanceDocumentDouble);
    ASSERT_EQ(loaded->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(loaded->Load(path.c_str()), CIO_OK);
    FCDocument* loadedKit = instanceFileKit(loaded);
    // The document wraps the file's light and camera itself.
    ASSERT_EQ(loaded->GetLightCount(), 1);
    ASSERT_EQ(loaded->GetCameraCount(), 1);
    // Kept as a plain pointer for the identity check on the bound light further down: that must be
    // this very object, not merely an equal one.
    ICioLight* loadedLight = loaded->GetLight(0);
    EXPECT_TRUE(loadedLight->IsEqual(light));
    EXPECT_TRUE(loaded->GetCamera(0)->IsEqual(camera));
    FCDSceneNode* loadedScene = loadedKit->GetVisualSceneInstance();
    ASSERT_NE(loadedScene, nullptr);
    FCDSceneNode* loadedLamp = instanceFileFind(loadedScene, "lamp");
    FCDSceneNode* loadedEye = instanceFileFind(loadedScene, "eye");
    FCDSceneNode* loadedTwin = instanceFileFind(loadedScene, "twin");
    // A null from the search would crash the instance counts that follow, so the test ends here if
    // one of these nodes was lost.
    ASSERT_TRUE(loadedLamp && loadedEye && loadedTwin);
    ASSERT_EQ(loadedLamp->GetInstanceCount(), 1u);
    ASSERT_EQ(loadedEye->GetInstanceCount(), 1u);
    ASSERT_EQ(loadedTwin->GetInstanceCount(), 1u);

    CioSmartPtr<InstanceNodeDouble> loadedLampNode(new InstanceNodeDouble(loadedLamp, loaded));
    CioSmartPtr<InstanceNodeDouble> loadedEyeNode(new InstanceNodeDouble(loadedEye, loaded));
    CioSmartPtr<InstanceNodeDouble> loadedTwinNode(new InstanceNodeDouble(loadedTwin, loaded));
    CioSmartPtr<InstanceNodeDouble> loadedMarkerNode(new InstanceNodeDouble(instanceFileFind(loadedScene, "marker"), loaded));
    // Resolve finds its target through this map of the double, by id. Without the entry it would
    // still return CIO_OK but leave the node null.
    loaded->nodes["marker"] = loadedMarkerNode->nodePart();

    // Attach takes the place of Create here: the kit instance already exists from loading, and the
    // wrapper binds to it and finds its light in the owner's document.
    CioSmartPtr<ICioLightInstance> boundLight(new TLightInstance(loadedLampNode));
    ASSERT_EQ(boundLight->Attach(loadedLamp->GetInstance(0)), CIO_OK);
    EXPECT_EQ(boundLight->GetLight(), loadedLight);
    EXPECT_TRUE(boundLight->GetLight()->IsEqual(light));
    // The two instances belong to different documents and different kit objects, so equality has
    // to come from the lights they hold.
    EXPECT_TRUE(boundLight->IsEqual(lightInstance));
    CioSmartPtr<ICioCameraInstance> boundCamera(new TCameraInstance(loadedEyeNode));
    ASSERT_EQ(boundCamera->Attach(loadedEye->GetInstance(0)), CIO_OK);
    EXPECT_TRUE(boundCamera->GetCamera()->IsEqual(camera));
    EXPECT_TRUE(boundCamera->IsEqual(cameraInstance));
    // The light's place does not take a camera.
    CioSmartPtr<ICioCameraInstance> misplaced(new TCameraInstance(loadedLampNode));
    EXPECT_EQ(misplaced->Attach(loadedLamp->GetInstance(0)), CIO_E_FAILED);

    CioSmartPtr<ICioNodeInstance> boundNode(new TNodeInstance(loadedTwinNode));
    ASSERT_EQ(boundNode->Attach(loadedTwin->GetInstance(0)), CIO_OK);
    // Binding a node instance takes two steps: Attach accepts the kit instance, and Resolve looks
    // up the node. Light and camera instances find their object during Attach.
    ASSERT_EQ(boundNode->Resolve(), CIO_OK);
    EXPECT_EQ(boundNode->GetNode(), loadedMarkerNode->nodePart());
}

TEST(CioInstanceFile, OddTransformsAndDanglingInstancesLoadWithoutHarm)
{
    CioSmartPtr<InstanceDocumentDouble> loaded(new InstanceDocumentDouble);
    ASSERT_EQ(loaded->NewDocument(nullptr), CIO_OK);
    // The folder macro and the file name are string literals side by side, which the compiler
    // joins into one path.
    ASSERT_EQ(loaded->Load(CIO_SEED_FOLDER "/transforms-odd.dae"), CIO_OK);
    FCDSceneNode* scene = instanceFileKit(loaded)->GetVisualSceneInstance();
    ASSERT_NE(scene, nullptr);
    FCDSceneNode* odd = instanceFileFind(scene, "odd");
    ASSERT_NE(odd, nullptr);
    // Look-at and skew get no view; the others keep their places and values.
    std::vector<int> kinds;
    for (size_t i = 0; i < odd->GetTransformCount(); ++i) {
        CioSmartPtr<ICioTransform> transform = CreateTransformWrapper(odd->GetTransform(i));
        // Records -1 where the factory gives no wrapper, so a refused transform still holds its
        // place in the list and the order can be checked as a whole.
        kinds.push_back(transform ? transform->GetKind() : -1);
        if (transform && transform->GetKind() == 1) {
            void* part = nullptr;
            // The result is an untyped pointer, so the type in the cast must match the interface
            // named in the string.
            auto* turn = static_cast<ICioRotationTransform*>(transform->QueryInterface("ICioRotationTransform", &part));
            EXPECT_FLOAT_EQ(turn->GetAngle(), 90.0f);
            // Keys sharing a time, out of order and huge: evaluating them does no harm.
            ICioAnimationCurve* angle = transform->GetAnimatedParameter()->GetCurve(3);
            ASSERT_NE(angle, nullptr);
            // The values are not compared; the loop passes when each call returns. The times run
            // from below zero to above it.
            for (float time : {-2.0f, -1.0f, 0.0f, 0.5f})
                angle->Evaluate(time);
        }
    }
    // The five entries follow the order in the file: the first and third transforms get no
    // wrapper, and the fourth, kind 1, is the rotation examined in the loop.
    EXPECT_EQ(kinds, (std::vector<int>{-1, 0, -1, 1, 3}));

    // A light the document does not know, and a node that is not there.
    CioSmartPtr<InstanceNodeDouble> ghost(new InstanceNodeDouble(instanceFileFind(scene, "ghost"), loaded));
    CioSmartPtr<ICioLightInstance> light(new TLightInstance(ghost));
    // A light instance reports a missing target at once, from Attach, and its light stays null.
    EXPECT_EQ(light->Attach(instanceFileFind(scene, "ghost")->GetInstance(0)), CIO_E_FAILED);
    EXPECT_EQ(light->GetLight(), nullptr);
    FCDSceneNode* twin = instanceFileFind(scene, "twin");
    CioSmartPtr<InstanceNodeDouble> twinNode(new InstanceNodeDouble(twin, loaded));
    CioSmartPtr<ICioNodeInstance> node(new TNodeInstance(twinNode));
    ASSERT_EQ(twin->GetInstanceCount(), 1u);
    // Unlike the light, a node instance with a missing target still attaches and resolves with
    // CIO_OK. The null from GetNode is the one sign that nothing was found, so callers have to
    // test for it.
    ASSERT_EQ(node->Attach(twin->GetInstance(0)), CIO_OK);
    EXPECT_EQ(node->Resolve(), CIO_OK);
    EXPECT_EQ(node->GetNode(), nullptr);
}
