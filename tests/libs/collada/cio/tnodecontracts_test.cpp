// The parts a document's scene nodes make with the library's own classes —
// properties and their links, the Poser rig and its joints, light and
// geometry instances, transforms — answer their interface contracts when
// reached through the node, with the document's real lights and materials.
#include <gtest/gtest.h>

#include "cioexpectdefaultlink.h"
#include "ciotestscenedocument.h"
#include "icio.h"

namespace {

// A new document with one scene and a node "hip" in it, released at the end of the scope.
struct NodeContractsScene : CioTestSceneDocument {
    // The base has already made the scene and the member is initialised before this body runs, so
    // the slot can be filled here.
    NodeContractsScene() { EXPECT_EQ(scene->CreateNode("hip", hip.Slot()), CIO_OK); }

    // Members are destroyed before the base, so the node is let go before the document is
    // released.
    CioSmartPtr<ICioNode> hip;
};

} // namespace

TEST(CioNodeContracts, PropertiesAndLinksOfANodeStartWithTheirDefaults)
{
    NodeContractsScene made;
    CioSmartPtr<ICioProperty> bend;
    ASSERT_EQ(made.hip->CreateProperty("bend", bend.Slot()), CIO_OK);
    CioSmartPtr<ICioProperty> again;
    // A property name must be unique on its node. A second use is refused, whereas a child node
    // with a used name gets a new id; the out pointer stays null and the count stays at 1.
    EXPECT_EQ(made.hip->CreateProperty("bend", again.Slot()), CIO_E_NULL_POINTER);
    EXPECT_EQ(again.Get(), nullptr);
    EXPECT_EQ(made.hip->GetPropertyCount(), 1);
    EXPECT_STREQ(bend->GetLabel(), "bend");
    EXPECT_DOUBLE_EQ(bend->GetMin(), -1.0);
    EXPECT_DOUBLE_EQ(bend->GetMax(), 1.0);
    EXPECT_TRUE(bend->CanAnimate());
    EXPECT_EQ(bend->GetPropertyType(), 0);
    // The path is made of the node's id, the word "properties" and the property's name.
    EXPECT_STREQ(bend->GetPath(), "hip/properties/bend");
    EXPECT_EQ(bend->GetDocument(), made.document);

    ICioPropertyLink* link = nullptr;
    ASSERT_EQ(bend->CreateLink(&link), CIO_OK);
    CioExpectDefaultLink(link);
    // A link accepts the very property it belongs to as its controller.
    EXPECT_EQ(link->SetController(bend), CIO_OK);
    EXPECT_EQ(link->GetController(), bend.Get());
    link->Release();
}

TEST(CioNodeContracts, TheNodesRigKeepsJointNamesMarksAndOrigins)
{
    NodeContractsScene made;
    CioSmartPtr<ICioPoserRig> rig;
    ASSERT_EQ(made.hip->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
    EXPECT_EQ(rig->GetNode(), made.hip.Get());

    CioSmartPtr<ICioPoserJoint> twist;
    ASSERT_EQ(rig->CreateJoint("twistY", twist.Slot()), CIO_OK);
    EXPECT_EQ(twist->GetRig(), rig.Get());
    CioSmartPtr<ICioPoserJoint> twice;
    // Joint names are unique within a rig, and a refused joint doesn't count.
    EXPECT_EQ(rig->CreateJoint("twistY", twice.Slot()), CIO_E_NULL_POINTER);
    EXPECT_EQ(rig->GetJointCount(), 1);
    // The result is an index, so 0 means the first joint and not a failure.
    EXPECT_EQ(rig->FindJoint("twistY"), 0);

    float x = 0, y = 0, z = 0;
    // Setting the origin sets the current origin too, so x reads 1 from both. Setting the current
    // origin to 4, 5, 6 later leaves the origin as it was, so its x is still 1. Called in the
    // other order, SetOrigin would replace the current values.
    rig->SetOrigin(1, 2, 3);
    ASSERT_TRUE(rig->GetCurrentOrigin(&x, &y, &z));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 3);
    rig->SetCurrentOrigin(4, 5, 6);
    rig->GetCurrentOrigin(&x, &y, &z);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(z, 6);
    rig->GetOrigin(&x, &y, &z);
    EXPECT_EQ(x, 1);

    // Each row: the mark set first, then the calls that conflict with it.
    const struct {
        const char* first;
        // The lambdas capture nothing, so they convert to plain function pointers and both marks
        // can share one loop.
        unsigned long (*mark)(ICioPoserRig*);
    } marks[] = {{"zone", [](ICioPoserRig* r) { return r->SetDeformerZone(); }},
                 {"base", [](ICioPoserRig* r) { return r->SetDeformerBase(); }}};
    for (const auto& row : marks) {
        // A mark rules out the other one, so each row needs a rig that has none yet.
        NodeContractsScene fresh;
        CioSmartPtr<ICioPoserRig> marked;
        ASSERT_EQ(fresh.hip->GetOrCreatePoserRig(marked.Slot()), CIO_OK);
        ASSERT_EQ(row.mark(marked), CIO_OK) << row.first;
        // The expected codes are worked out before the calls, from the mark the rig carries. After
        // "zone", marking the zone again is fine and marking the base gives the wrong state; after
        // "base" it is the other way round.
        const unsigned long zone = marked->IsDeformerZone() ? CIO_OK : CIO_E_WRONG_STATE;
        const unsigned long base = marked->IsDeformerBase() ? CIO_OK : CIO_E_WRONG_STATE;
        EXPECT_EQ(marked->SetDeformerZone(), zone) << row.first;
        EXPECT_EQ(marked->SetDeformerBase(), base) << row.first;
        // The mark decides before the arguments do: two null nodes give the wrong state, not a
        // null pointer error.
        EXPECT_EQ(marked->SetDeformer(nullptr, nullptr), CIO_E_WRONG_STATE) << row.first;
    }
    float a = 0, b = 0;
    EXPECT_EQ(rig->GetDeformerZonePair(0, &a, &b), CIO_E_OUT_OF_RANGE);
    // This rig carries no mark, yet it takes the pair: on the rig itself, pairs don't depend on
    // the zone mark.
    EXPECT_EQ(rig->AddDeformerZonePair(0.25f, 0.5f), CIO_OK);
    EXPECT_EQ(rig->GetDeformerZonePair(0, &a, &b), CIO_OK);
    EXPECT_EQ(b, 0.5f);
}

TEST(CioNodeContracts, InstancesAndTransformsOfANodeBindTheDocumentsObjects)
{
    NodeContractsScene made;
    CioSmartPtr<ICioLight> lamp;
    ASSERT_EQ(made.document->CreateLight("lamp", lamp.Slot()), CIO_OK);
    CioSmartPtr<ICioLightInstance> light;
    ASSERT_EQ(made.hip->CreateLightInstance(light.Slot()), CIO_OK);
    EXPECT_EQ(light->SetLight(lamp), CIO_OK);
    // Setting the light that is already set counts as success.
    EXPECT_EQ(light->SetLight(lamp), CIO_OK);
    EXPECT_EQ(light->GetLight(), lamp.Get());

    CioSmartPtr<ICioGeometry> body;
    CioSmartPtr<ICioMaterial> skin;
    ASSERT_EQ(made.document->CreateGeometry("body", body.Slot()), CIO_OK);
    ASSERT_EQ(made.document->CreateMaterial("skin", skin.Slot()), CIO_OK);
    CioSmartPtr<ICioGeometryInstance> placed;
    ASSERT_EQ(made.hip->CreateGeometryInstance(placed.Slot()), CIO_OK);
    EXPECT_EQ(placed->SetGeometry(body), CIO_OK);
    EXPECT_EQ(placed->AddMaterialBinding(skin, "skin"), CIO_OK);
    // A binding needs a symbol, because materials are found by it. The refused call adds nothing,
    // so index 1 below has no symbol.
    EXPECT_EQ(placed->AddMaterialBinding(skin, nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(placed->FindMaterial("skin"), skin.Get());
    EXPECT_EQ(placed->GetMaterialSymbol(1), nullptr);
    // The parent is given as the general interface, so the node is converted to it before the
    // pointers are compared.
    EXPECT_EQ(placed->GetParent(), static_cast<ICioDom*>(made.hip.Get()));
    EXPECT_EQ(made.hip->GetGeometryInstance(), placed.Get());

    ASSERT_EQ(made.hip->AddTranslation(1, 2, 3), CIO_OK);
    ICioTransform* move = made.hip->GetTransform(0);
    ASSERT_NE(move, nullptr);
    ICioAnimatedParameter* parameter = move->GetAnimatedParameter();
    EXPECT_NE(parameter, nullptr);
    // Asking again must give the same object, so that whatever was set on the first one isn't
    // lost.
    EXPECT_EQ(move->GetAnimatedParameter(), parameter);
}
