// Scenes: root nodes made and removed, depth-first lookup, binding to the
// document's visual scenes, equality.
#include <gtest/gtest.h>

#include "cionodetestparts.h"
#include "ciotestdocument.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "tscene.h"

namespace {

// An open document, released at the end of the scope; the test node parts,
// its first base, are installed before it and put back after it.
struct SceneTestDocument : CioNodeTestParts, CioTestDocument {};

} // namespace

TEST(CioScene, RootNodesAreMadeFoundAndRemoved)
{
    SceneTestDocument doc;
    CioSmartPtr<ICioScene> scene;
    ASSERT_EQ(doc.document->CreateScene("main", scene.Slot()), CIO_OK);
    EXPECT_STREQ(scene->GetId(), "main");
    auto* kit = static_cast<FCDocument*>(doc.document->GetNativeObject());
    EXPECT_EQ(kit->GetVisualSceneInstance(), scene->GetNativeObject()); // the first scene is the one shown

    ICioNode* unchanged = nullptr;
    EXPECT_EQ(scene->CreateNode(nullptr, &unchanged), CIO_E_NULL_POINTER);
    EXPECT_EQ(unchanged, nullptr);
    CioSmartPtr<ICioNode> first;
    CioSmartPtr<ICioNode> second;
    ASSERT_EQ(scene->CreateNode("Body", first.Slot()), CIO_OK);
    ASSERT_EQ(scene->CreateNode("Body", second.Slot()), CIO_OK);
    EXPECT_STREQ(first->GetId(), "Body");
    EXPECT_STRNE(second->GetId(), "Body"); // ids are unique within the document
    CioSmartPtr<ICioNode> hip;
    ASSERT_EQ(second->CreateChild("Hip", hip.Slot()), CIO_OK);
    CioSmartPtr<ICioNode> thigh;
    ASSERT_EQ(hip->CreateChild("Thigh", thigh.Slot()), CIO_OK);
    EXPECT_EQ(scene->FindNode("Thigh"), thigh.Get()); // a grandchild
    EXPECT_EQ(scene->FindNode(second->GetId()), second.Get());
    EXPECT_EQ(scene->FindNode(nullptr), nullptr);
    EXPECT_EQ(scene->GetRootNode(-1), nullptr);
    EXPECT_EQ(scene->GetRootNode(2), nullptr);

    ICioNode* notRoot = hip.Get();
    EXPECT_FALSE(scene->RemoveRootNode(&notRoot));
    ICioNode* root = first.Get();
    EXPECT_TRUE(scene->RemoveRootNode(&root));
    EXPECT_EQ(scene->GetRootNodeCount(), 1);
    EXPECT_EQ(scene->GetRootNode(0), second.Get());
    EXPECT_EQ(first->GetNativeObject(), kit->GetVisualSceneInstance()->GetChild(0)); // the kit is not touched
    first->Delete();
}

TEST(CioScene, AttachBindsVisualScenesAndEqualityFollowsTheRoots)
{
    SceneTestDocument doc;
    CioSmartPtr<ICioScene> made;
    ASSERT_EQ(doc.document->CreateScene("main", made.Slot()), CIO_OK);
    CioSmartPtr<ICioNode> body;
    ASSERT_EQ(made->CreateNode("Body", body.Slot()), CIO_OK);

    CioSmartPtr<ICioScene> bound(new TScene("other", doc.document));
    EXPECT_EQ(bound->GetId(), nullptr);
    EXPECT_EQ(bound->Attach(nullptr), CIO_E_FAILED);
    EXPECT_EQ(bound->Attach(doc.document->GetNativeObject()), CIO_E_FAILED);
    ASSERT_EQ(bound->Attach(made->GetNativeObject()), CIO_OK);
    EXPECT_STREQ(bound->GetId(), "main");
    ASSERT_EQ(bound->GetRootNodeCount(), 1);
    EXPECT_EQ(bound->GetRootNode(0)->GetScene(), bound.Get());
    EXPECT_TRUE(made->IsEqual(bound));
    EXPECT_FALSE(made->IsEqual(nullptr));
    EXPECT_FALSE(made->IsEqual(body));
    CioSmartPtr<ICioNode> chest;
    ASSERT_EQ(made->CreateNode("Chest", chest.Slot()), CIO_OK);
    EXPECT_FALSE(made->IsEqual(bound));
    dynamic_cast<TScene*>(bound.Get())->ReleaseNodes();
}
