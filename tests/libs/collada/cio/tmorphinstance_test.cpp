// Morph instances made by a document's nodes and Poser rigs: their result
// codes, bound materials, and the extra element a rig's alternate reads and
// resolves against the document.
#include <gtest/gtest.h>

#include "ciotestscenedocument.h"
#include "fcdcontrollerinstance.h"
#include "fcdenode.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "tmorphinstance.h"

namespace {

// A new document with a node "face" and a material "skin_mat"; released at the end of the scope.
struct MorphInstanceScene : CioTestSceneDocument {
    // ASSERT can't be used in a constructor, so a failure here is reported but the test goes on.
    MorphInstanceScene()
    {
        EXPECT_EQ(scene->CreateNode("face", face.Slot()), CIO_OK);
        EXPECT_EQ(document->CreateMaterial("skin_mat", skin.Slot()), CIO_OK);
    }

    CioSmartPtr<ICioNode> face;
    CioSmartPtr<ICioMaterial> skin;
};

} // namespace

TEST(CioMorphInstance, NodesMakeKitInstancesAndBindMaterialsBySymbol)
{
    // An instance without a node has no document and can't make a kit instance. Resolve still
    // succeeds, as there is nothing to look up.
    CioSmartPtr<TMorphInstance> loose = new TMorphInstance(nullptr);
    EXPECT_EQ(loose->Create(), CIO_E_FAILED);
    EXPECT_EQ(loose->GetDocument(), nullptr);
    EXPECT_EQ(loose->Resolve(), CIO_OK);

    MorphInstanceScene made;
    CioSmartPtr<ICioMorphInstance> morph;
    ASSERT_EQ(made.face->CreateMorphInstance(morph.Slot()), CIO_OK);
    auto* kitInstance = static_cast<FCDControllerInstance*>(morph->GetNativeObject());
    ASSERT_NE(kitInstance, nullptr);
    EXPECT_EQ(made.face->GetMorphInstance(), morph.Get());
    EXPECT_EQ(morph->SetMorph(nullptr), CIO_OK); // the morph held already
    EXPECT_EQ(morph->BindMaterial(made.skin, "skin"), CIO_OK);
    EXPECT_EQ(morph->BindMaterial(nullptr, "skin"), CIO_E_NULL_POINTER);
    EXPECT_EQ(morph->BindMaterial(made.skin, nullptr), CIO_E_NULL_POINTER);
    // The two refused calls left nothing in the kit, so one material instance remains.
    EXPECT_EQ(kitInstance->GetMaterialInstanceCount(), 1u);
    EXPECT_EQ(morph->FindMaterial("skin"), made.skin.Get());
    EXPECT_EQ(morph->GetMaterial(1), nullptr);
    EXPECT_EQ(morph->SetName("smile"), CIO_OK);
    // A null name is accepted but changes nothing, so "smile" is still there on the next line.
    EXPECT_EQ(morph->SetName(nullptr), CIO_OK);
    EXPECT_STREQ(morph->GetName(), "smile");
    void* part = nullptr;
    EXPECT_NE(morph->QueryInterface("ICioExtra", &part), nullptr);

    // Without a morph the document knows, a kit instance is refused.
    auto* kitNode = static_cast<FCDSceneNode*>(made.face->GetNativeObject());
    CioSmartPtr<TMorphInstance> attached = new TMorphInstance(made.face);
    // The kit instance is made directly on the node and refers to no controller. The refusal must
    // also leave the native object null, or later calls would work on a half-attached instance.
    EXPECT_EQ(attached->Attach(kitNode->AddInstance(FCDEntity::CONTROLLER)), CIO_E_FAILED);
    EXPECT_EQ(attached->GetNativeObject(), nullptr);
    // A geometry instance is of the wrong type and is refused as well.
    EXPECT_EQ(attached->Attach(kitNode->AddInstance(FCDEntity::GEOMETRY)), CIO_E_FAILED);
    EXPECT_EQ(attached->Attach(nullptr), CIO_E_FAILED);
}

TEST(CioMorphInstance, TheAlternatesElementReadsAndResolvesItsMaterials)
{
    MorphInstanceScene made;
    CioSmartPtr<ICioPoserRig> rig;
    ASSERT_EQ(made.face->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
    CioSmartPtr<ICioMorphInstance> alternate;
    ASSERT_EQ(rig->AddAltMorph(nullptr, alternate.Slot()), CIO_OK);
    // An alternate lives in the rig's extra data and not among the node's instances, so it has no
    // kit object.
    EXPECT_EQ(alternate->GetNativeObject(), nullptr);

    FCDENode alternates(made.kit(), nullptr);
    EXPECT_EQ(alternate->WriteExtra(nullptr), CIO_E_NULL_POINTER);
    // Having no morph is not an error when writing: the call succeeds and adds no element.
    EXPECT_EQ(alternate->WriteExtra(&alternates), CIO_OK);
    EXPECT_EQ(alternates.GetChildNodeCount(), 0u); // no morph: nothing written

    // The capital letters are deliberate input: ReadExtra must accept this spelling of the tag,
    // while it refuses "instance_geometry" below.
    FCDENode* element = alternates.AddChildNode("Instance_Controller");
    element->AddAttribute("name", "smile");
    element->AddAttribute("url", "#smile-morph");
    FCDENode* common = element->AddChildNode("bind_material")->AddChildNode("technique_common");
    // Two bindings for the same symbol. The first names a material of the document, the second one
    // that doesn't exist there.
    for (const char* target : {"#skin_mat", "#gone"}) {
        FCDENode* material = common->AddChildNode("instance_material");
        material->AddAttribute("symbol", "skin");
        material->AddAttribute("target", target);
    }
    CioSmartPtr<TMorphInstance> read = new TMorphInstance(made.face);
    ASSERT_EQ(read->ReadExtra(element), CIO_OK);
    EXPECT_STREQ(read->GetName(), "smile");
    ASSERT_EQ(read->GetMaterialBindingCount(), 2);
    // Reading stores the references only. Until Resolve has run, a binding has a symbol but no
    // material.
    EXPECT_EQ(read->GetMaterial(0), nullptr);
    // Resolve reports success although "#gone" and the morph's url lead nowhere. An unresolved
    // binding keeps its place and symbol and returns a null material.
    EXPECT_EQ(read->Resolve(), CIO_OK);
    EXPECT_EQ(read->GetMaterial(0), made.skin.Get());
    EXPECT_EQ(read->GetMaterial(1), nullptr);
    EXPECT_STREQ(read->GetMaterialSymbol(1), "skin");
    EXPECT_EQ(read->FindMaterial("skin"), made.skin.Get());
    EXPECT_EQ(read->ReadExtra(alternates.AddChildNode("instance_geometry")), CIO_E_FAILED);
    EXPECT_EQ(read->ReadExtra(nullptr), CIO_E_FAILED);

    // Only this instance's bindings are compared, index by index.
    EXPECT_FALSE(read->IsEqual(alternate));
    // The comparison is not symmetric. The alternate has no bindings, so nothing can differ, while
    // read has two that the alternate can't match.
    EXPECT_TRUE(alternate->IsEqual(read));
    EXPECT_FALSE(alternate->IsEqual(nullptr));
}

TEST(CioMorphInstance, AMorphAlternateWithBoundMaterialsReadsBackItsMorphAndMaterials)
{
    MorphInstanceScene made;
    CioSmartPtr<ICioMorph> morph;
    ASSERT_EQ(made.document->CreateMorph("smile-morph", morph.Slot()), CIO_OK);
    CioSmartPtr<ICioGeometry> head; // a morph without base is not written
    ASSERT_EQ(made.document->CreateGeometry("head", head.Slot()), CIO_OK);
    ASSERT_EQ(morph->SetBase(head), CIO_OK);
    CioSmartPtr<ICioPoserRig> rig;
    ASSERT_EQ(made.face->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
    CioSmartPtr<ICioMorphInstance> alternate;
    ASSERT_EQ(rig->AddAltMorph(morph, alternate.Slot()), CIO_OK);
    EXPECT_EQ(alternate->GetMorph(), morph.Get());
    ASSERT_EQ(alternate->BindMaterial(made.skin, "skin"), CIO_OK);

    FCDENode alternates(made.kit(), nullptr);
    ASSERT_EQ(alternate->WriteExtra(&alternates), CIO_OK);
    ASSERT_EQ(alternates.GetChildNodeCount(), 1u);
    // The reference is "#" plus the morph's id, the form that Resolve looks up in the document.
    EXPECT_EQ(alternates.GetChildNode(0)->ReadAttribute("url"), "#smile-morph");
    CioSmartPtr<TMorphInstance> read = new TMorphInstance(made.face);
    ASSERT_EQ(read->ReadExtra(alternates.GetChildNode(0)), CIO_OK);
    // Resolve has to follow ReadExtra, since it turns the stored references into objects.
    ASSERT_EQ(read->Resolve(), CIO_OK);
    // Both instances belong to the same document, so the lookup must end at the very same morph
    // object, not at an equal one.
    EXPECT_EQ(read->GetMorph(), morph.Get());
    EXPECT_EQ(read->FindMaterial("skin"), made.skin.Get());
    EXPECT_TRUE(alternate->IsEqual(read));
}
