// Skin instances made by a document's nodes: their result codes with and
// without a kit instance, bound materials and the skeleton nodes their roots
// name, found again after every change of the roots.
#include <gtest/gtest.h>

#include "ciotestscenedocument.h"
#include "fcdcontroller.h"
#include "fcdcontrollerinstance.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "tskininstance.h"

namespace {

// A new document with a scene of "hip" and its children "thigh" and "shin",
// and a skin instance made by "hip"; released at the end of the scope.
struct SkinInstanceScene : CioTestSceneDocument {
    SkinInstanceScene()
    {
        EXPECT_EQ(scene->CreateNode("hip", hip.Slot()), CIO_OK);
        EXPECT_EQ(hip->CreateChild("thigh", thigh.Slot()), CIO_OK);
        EXPECT_EQ(hip->CreateChild("shin", shin.Slot()), CIO_OK);
        EXPECT_EQ(hip->CreateSkinInstance(skin.Slot()), CIO_OK);
    }

    CioSmartPtr<ICioNode> hip, thigh, shin;
    CioSmartPtr<ICioSkinInstance> skin;
};

} // namespace

TEST(CioSkinInstance, AnInstanceWithoutKitInstanceRefusesRootsAndSkins)
{
    CioSmartPtr<TSkinInstance> loose = new TSkinInstance(nullptr);
    EXPECT_EQ(loose->Create(), CIO_E_FAILED);
    EXPECT_EQ(loose->GetNativeObject(), nullptr);
    EXPECT_EQ(loose->SetSkin(nullptr), CIO_OK); // the skin held already
    EXPECT_EQ(loose->AddSkeletonRoot(nullptr), CIO_E_WRONG_STATE);
    EXPECT_FALSE(loose->RemoveSkeletonRoot(nullptr));
    EXPECT_EQ(loose->UpdateJoints(), 0);
    EXPECT_EQ(loose->GetJoint(0), nullptr);
    EXPECT_EQ(loose->GetDocument(), nullptr);
    EXPECT_EQ(loose->Resolve(), CIO_OK);
    void* part = nullptr;
    EXPECT_NE(loose->QueryInterface("ICioDom", &part), nullptr);
    EXPECT_EQ(loose->QueryInterface("ICioExtra", &part), nullptr);
}

TEST(CioSkinInstance, SkeletonNodesFollowTheRootsInTheirOrder)
{
    SkinInstanceScene made;
    auto* kitInstance = static_cast<FCDControllerInstance*>(made.skin->GetNativeObject());
    ASSERT_NE(kitInstance, nullptr);
    EXPECT_EQ(made.skin->GetNode(), made.hip.Get());
    EXPECT_EQ(made.skin->AddSkeletonRoot(nullptr), CIO_E_NULL_POINTER);
    EXPECT_FALSE(made.skin->RemoveSkeletonRoot(nullptr));

    ASSERT_EQ(made.skin->AddSkeletonRoot(made.shin), CIO_OK);
    ASSERT_EQ(made.skin->AddSkeletonRoot(made.thigh), CIO_OK);
    ASSERT_EQ(kitInstance->GetSkeletonRoots().size(), 2u);
    EXPECT_EQ(kitInstance->GetSkeletonRoots()[0].GetFragment(), "shin");
    EXPECT_EQ(made.skin->UpdateJoints(), 2);
    EXPECT_EQ(made.skin->GetJoint(0), made.shin.Get());
    EXPECT_EQ(made.skin->GetJoint(1), made.thigh.Get());
    EXPECT_EQ(made.skin->GetJoint(-1), nullptr);
    EXPECT_EQ(made.skin->GetJoint(2), nullptr);

    EXPECT_TRUE(made.skin->RemoveSkeletonRoot(made.shin));
    EXPECT_EQ(made.skin->UpdateJoints(), 1);
    EXPECT_EQ(made.skin->GetJoint(0), made.thigh.Get());
    // Without roots and bound joints, the visual scene's root stands alone.
    EXPECT_TRUE(made.skin->RemoveSkeletonRoot(made.thigh));
    EXPECT_EQ(made.skin->UpdateJoints(), made.kit()->GetVisualSceneInstance() ? 1 : 0);
}

TEST(CioSkinInstance, MaterialsBindBySymbolAndForeignKitInstancesAreRefused)
{
    SkinInstanceScene made;
    CioSmartPtr<ICioMaterial> skinMaterial;
    ASSERT_EQ(made.document->CreateMaterial("skin_mat", skinMaterial.Slot()), CIO_OK);
    EXPECT_EQ(made.skin->BindMaterial(skinMaterial, "skin"), CIO_OK);
    EXPECT_EQ(made.skin->BindMaterial(nullptr, "skin"), CIO_E_NULL_POINTER);
    EXPECT_EQ(made.skin->BindMaterial(skinMaterial, nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(made.skin->GetMaterialBindingCount(), 1);
    EXPECT_EQ(made.skin->FindMaterial("skin"), skinMaterial.Get());
    EXPECT_STREQ(made.skin->GetMaterialSymbol(0), "skin");
    EXPECT_EQ(made.skin->GetMaterial(1), nullptr);
    auto* kitInstance = static_cast<FCDControllerInstance*>(made.skin->GetNativeObject());
    EXPECT_EQ(kitInstance->GetMaterialInstanceCount(), 1u);

    // A skin the document does not know, another kind of instance.
    auto* kitNode = static_cast<FCDSceneNode*>(made.thigh->GetNativeObject());
    auto* unknown = static_cast<FCDControllerInstance*>(kitNode->AddInstance(FCDEntity::CONTROLLER));
    FCDController* controller = made.kit()->GetControllerLibrary()->AddEntity();
    controller->SetDaeId("stranger");
    unknown->SetEntity(controller);
    CioSmartPtr<TSkinInstance> attached = new TSkinInstance(made.thigh);
    EXPECT_EQ(attached->Attach(unknown), CIO_E_FAILED);
    EXPECT_EQ(attached->GetNativeObject(), nullptr);
    EXPECT_EQ(attached->Attach(kitNode->AddInstance(FCDEntity::GEOMETRY)), CIO_E_FAILED);
    EXPECT_EQ(attached->Attach(nullptr), CIO_E_FAILED);

    EXPECT_TRUE(made.skin->IsEqual(made.skin));
    CioSmartPtr<ICioSkinInstance> bare;
    ASSERT_EQ(made.shin->CreateSkinInstance(bare.Slot()), CIO_OK);
    EXPECT_TRUE(bare->IsEqual(made.skin)); // only this instance's bindings are compared
    EXPECT_FALSE(made.skin->IsEqual(bare));
    EXPECT_FALSE(made.skin->IsEqual(nullptr));
}
