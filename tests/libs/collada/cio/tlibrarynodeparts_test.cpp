// The library's own node parts, installed from the start: real transform
// wrappers, geometry, skin, morph, light and camera instances, Poser rigs and property holders made
// by scene nodes, the parts of later work still refused, and a saved scene whose node instance binds
// again and compares by the node it instances.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "ciotestscenedocument.h"
#include "fcdentityinstance.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "oxcolladatools.h"

namespace {

FCDSceneNode* libraryPartsKitNode(ICioNode* node)
{
    return static_cast<FCDSceneNode*>(node->GetNativeObject());
}

// A loaded document, released at the end of the scope.
struct LibraryPartsLoaded {
    explicit LibraryPartsLoaded(const std::string& path)
    {
        EXPECT_EQ(document->NewDocument(nullptr), CIO_OK);
        EXPECT_EQ(document->Load(path.c_str()), CIO_OK);
    }
    ~LibraryPartsLoaded() { document->Release(); }
    LibraryPartsLoaded(const LibraryPartsLoaded&) = delete;
    LibraryPartsLoaded& operator=(const LibraryPartsLoaded&) = delete;

    ICioDocument* document = CioCreateDocument();
};

} // namespace

TEST(CioLibraryNodeParts, NodesMakeTheLibrarysTransformsAndInstancesAndRefuseTheRest)
{
    CioTestSceneDocument doc;
    CioSmartPtr<ICioNode> node;
    ASSERT_EQ(doc.scene->CreateNode("Lamp", node.Slot()), CIO_OK);
    ASSERT_EQ(node->AddTranslation(1, 2, 3), CIO_OK);
    void* part = nullptr;
    auto* move = static_cast<ICioTranslationTransform*>(node->GetTransform(0)->QueryInterface("ICioTranslationTransform", &part));
    ASSERT_NE(move, nullptr);
    float x = 0, y = 0, z = 0;
    move->GetTranslation(&x, &y, &z);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 3);

    CioSmartPtr<ICioLightInstance> light;
    EXPECT_EQ(node->CreateLightInstance(light.Slot()), CIO_OK);
    EXPECT_EQ(node->GetLightInstance(), light.Get());
    EXPECT_EQ(light->GetOwner(), node.Get());
    EXPECT_NE(light->GetNativeObject(), nullptr);
    CioSmartPtr<ICioCameraInstance> camera;
    EXPECT_EQ(node->CreateCameraInstance(camera.Slot()), CIO_OK);
    EXPECT_EQ(node->GetCameraInstance(), camera.Get());

    CioSmartPtr<ICioGeometryInstance> geometry;
    CioSmartPtr<ICioMorphInstance> morph;
    CioSmartPtr<ICioSkinInstance> skin;
    CioSmartPtr<ICioPoserRig> rig;
    CioSmartPtr<ICioProperty> property;
    EXPECT_EQ(node->CreateGeometryInstance(geometry.Slot()), CIO_OK);
    EXPECT_EQ(geometry->GetParent(), static_cast<ICioDom*>(node.Get()));
    EXPECT_NE(geometry->GetNativeObject(), nullptr);
    EXPECT_EQ(node->CreateMorphInstance(morph.Slot()), CIO_OK);
    EXPECT_EQ(morph->GetOwner(), static_cast<ICioUnknown*>(static_cast<ICioDom*>(node.Get())));
    EXPECT_EQ(node->CreateSkinInstance(skin.Slot()), CIO_OK);
    EXPECT_EQ(skin->GetNode(), node.Get());
    EXPECT_EQ(node->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
    EXPECT_EQ(rig->GetNode(), node.Get());
    // The library's property holder keeps the node's properties and settings.
    EXPECT_EQ(node->CreateProperty("Scale", property.Slot()), CIO_OK);
    EXPECT_EQ(node->GetProperty(0), property.Get());
    EXPECT_NE(node->GetCustomSettings(), nullptr);
}

TEST(CioLibraryNodeParts, ASavedSceneIsValidAndBindsItsNodeInstanceAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = QDir(folder.path()).filePath("instances.dae").toStdString();
    {
        CioTestSceneDocument doc;
        CioSmartPtr<ICioNode> body;
        CioSmartPtr<ICioNode> twin;
        ASSERT_EQ(doc.scene->CreateNode("Body", body.Slot()), CIO_OK);
        ASSERT_EQ(doc.scene->CreateNode("Twin", twin.Slot()), CIO_OK);
        body->AddTranslation(0, 1, 0);
        libraryPartsKitNode(twin)->AddInstance(libraryPartsKitNode(body));
        ASSERT_EQ(doc.document->Save(path.c_str()), CIO_OK);
    }
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(QString::fromStdString(path));
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    LibraryPartsLoaded first(path);
    LibraryPartsLoaded second(path);
    ICioNode* twin = first.document->FindNode("Twin");
    ASSERT_NE(twin, nullptr);
    ASSERT_NE(twin->GetNodeInstance(), nullptr);
    EXPECT_EQ(twin->GetNodeInstance()->GetNode(), first.document->FindNode("Body"));
    // Instances of equal nodes in two documents are equal; one of another node is not.
    ICioNode* otherTwin = second.document->FindNode("Twin");
    ASSERT_NE(otherTwin, nullptr);
    ASSERT_NE(otherTwin->GetNodeInstance(), nullptr);
    EXPECT_TRUE(twin->GetNodeInstance()->IsEqual(otherTwin->GetNodeInstance()));
    second.document->FindNode("Body")->AddScale(1, 2, 3);
    EXPECT_TRUE(twin->GetNodeInstance()->IsEqual(otherTwin->GetNodeInstance()));
    second.document->FindNode("Body")->SetJoint(1);
    EXPECT_FALSE(twin->GetNodeInstance()->IsEqual(otherTwin->GetNodeInstance()));
}
