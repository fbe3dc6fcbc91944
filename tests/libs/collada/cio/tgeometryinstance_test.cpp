// Geometry instances: the materials they bind (each with the geometry's UV
// source as "UVSET0") on a node's kit instance, and the extra element a
// Poser rig's alternate writes, read back and resolved to the same objects.
#include <gtest/gtest.h>

#include <string>

#include "ciotestpropertyholder.h"
#include "fcdenode.h"
#include "fcdgeometryinstance.h"
#include "fcdlibrary.h"
#include "fcdmaterial.h"
#include "fcdmaterialinstance.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "tgeometryinstance.h"
#include "tposerrig.h"

namespace {

// A document with a geometry "body", the materials "skin_mat" and "hair_mat"
// and a node "hip" over a kit scene node.
struct GeometryInstanceFixture {
    // Builds the scene in two halves, the test document's objects and kit objects with the same
    // ids, and joins them with SetKitObject. The member initialisers have already run, so document
    // is usable here. The check is an EXPECT because a gtest ASSERT returns from the function,
    // which a constructor cannot do with a value.
    GeometryInstanceFixture()
    {
        EXPECT_EQ(document->CreateGeometry("body", geometry.Slot()), CIO_OK);
        hip = document->AddNode("hip");
        FCDSceneNode* world = kit()->GetVisualSceneLibrary()->AddEntity();
        FCDSceneNode* kitHip = world->AddChildNode();
        kitHip->SetDaeId("hip");
        hip->SetKitObject(kitHip);
        skin = material("skin_mat");
        hair = material("hair_mat");
    }
    FCDocument* kit() const { return static_cast<FCDocument*>(document->GetNativeObject()); }
    CioTestMaterial* material(const char* id)
    {
        // The document's material and the kit's are separate objects until SetKitObject links
        // them. AddMaterialBinding refuses a material without that link, which the "loose"
        // material below relies on.
        CioTestMaterial* made = document->AddMaterial(id);
        FCDMaterial* kitMaterial = kit()->GetMaterialLibrary()->AddEntity();
        kitMaterial->SetDaeId(id);
        made->SetKitObject(kitMaterial);
        return made;
    }
    std::string uvTarget() const
    {
        // A "#" before the id makes a reference within the same document, the form the bindings'
        // targets are compared with. The native pointer is cast to FUObject first and then down to
        // the class that has the id.
        return "#" + static_cast<FCDObjectWithId*>(static_cast<FUObject*>(geometry->GetUVs()->GetNativeObject()))->GetDaeId();
    }

    // Has to come before root: members are initialised in the order of declaration, and root's
    // initialiser calls kit(), which reads document. Destruction runs in reverse, so root goes
    // before the document it was built from.
    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    CioSmartPtr<ICioGeometry> geometry;
    FCDENode root{kit(), nullptr};
    CioTestNode* hip = nullptr;
    CioTestMaterial* skin = nullptr;
    CioTestMaterial* hair = nullptr;
};

} // namespace

// The instance keeps its own list of bindings beside the kit's, and the two can differ in length:
// two bindings of the symbol "skin" are two entries in the instance but one kit material instance.
TEST(CioGeometryInstance, BindingsKeepEverySymbolAndBindTheUVSource)
{
    GeometryInstanceFixture fixture;
    CioSmartPtr<TGeometryInstance> instance = new TGeometryInstance(fixture.hip);
    ASSERT_EQ(instance->Create(), CIO_OK);
    auto* kitInstance = static_cast<FCDGeometryInstance*>(instance->GetNativeObject());
    ASSERT_NE(kitInstance, nullptr);
    ASSERT_EQ(instance->SetGeometry(fixture.geometry), CIO_OK);
    EXPECT_EQ(kitInstance->GetEntity(), fixture.geometry->GetNativeObject());
    // A null geometry is refused and does not clear the one already set.
    EXPECT_EQ(instance->SetGeometry(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(instance->GetGeometry(), fixture.geometry.Get());

    ASSERT_EQ(instance->AddMaterialBinding(fixture.skin, "skin"), CIO_OK);
    // The same symbol with another material is accepted and appended. Lookup by symbol still gives
    // the first entry, so the hair material is reached only by its index, 1.
    ASSERT_EQ(instance->AddMaterialBinding(fixture.hair, "skin"), CIO_OK);
    EXPECT_EQ(instance->AddMaterialBinding(nullptr, "skin"), CIO_E_NULL_POINTER);
    EXPECT_EQ(instance->AddMaterialBinding(fixture.skin, nullptr), CIO_E_NULL_POINTER);
    CioTestMaterial* loose = fixture.document->AddMaterial("loose");
    EXPECT_EQ(instance->AddMaterialBinding(loose, "skin"), CIO_E_NULL_POINTER); // no kit material
    // Still two, since none of the three refused calls may leave an entry behind.
    ASSERT_EQ(instance->GetMaterialBindingCount(), 2);
    EXPECT_EQ(instance->FindMaterial("skin"), fixture.skin);
    EXPECT_EQ(instance->FindMaterial("none"), nullptr);
    EXPECT_EQ(instance->GetMaterial(1), fixture.hair);
    EXPECT_STREQ(instance->GetMaterialSymbol(1), "skin");
    // Valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(instance->GetMaterial(2), nullptr);
    EXPECT_EQ(instance->GetMaterialSymbol(-1), nullptr);
    ASSERT_EQ(kitInstance->GetMaterialInstanceCount(), 1u);
    const FCDMaterialInstance* kitBinding = kitInstance->GetMaterialInstance(0);
    EXPECT_EQ(kitBinding->GetSemantic(), "skin");
    // Has to be an ASSERT, because the next lines read element 0.
    ASSERT_FALSE(kitBinding->GetBindings().empty());
    EXPECT_EQ(kitBinding->GetBindings()[0].semantic, "UVSET0");
    EXPECT_EQ(kitBinding->GetBindings()[0].target, fixture.uvTarget());

    ASSERT_EQ(instance->SetName("body_at_hip"), CIO_OK);
    // A null name reports success but changes nothing: the old name stays in the instance and in
    // the kit.
    EXPECT_EQ(instance->SetName(nullptr), CIO_OK);
    EXPECT_STREQ(instance->GetName(), "body_at_hip");
    EXPECT_EQ(kitInstance->GetName(), "body_at_hip");

    // A loaded kit instance binds the materials and geometry the document knows.
    CioSmartPtr<TGeometryInstance> attached = new TGeometryInstance(fixture.hip);
    // Attach rebuilds the bindings from the kit instance, which holds a single one for "skin". The
    // count is therefore 1 here, although the first instance has 2.
    ASSERT_EQ(attached->Attach(kitInstance), CIO_OK);
    EXPECT_EQ(attached->GetGeometry(), fixture.geometry.Get());
    ASSERT_EQ(attached->GetMaterialBindingCount(), 1);
    EXPECT_EQ(attached->GetMaterial(0), fixture.skin);
    EXPECT_EQ(attached->Attach(nullptr), CIO_E_FAILED);
    // The node's native object is a kit scene node, so an object of the wrong kit class is refused
    // just like null.
    EXPECT_EQ(attached->Attach(fixture.hip->GetNativeObject()), CIO_E_FAILED);
}

// With a rig as parent instead of a node, Create succeeds without making a kit instance, and the
// document is reached through the rig. The data then travels through an extra element: WriteExtra,
// ReadExtra and finally Resolve.
TEST(CioGeometryInstance, AnAlternatesElementResolvesToTheSameGeometryAndMaterials)
{
    GeometryInstanceFixture fixture;
    CioSmartPtr<TPoserRig> rig = new TPoserRig(fixture.hip);
    CioSmartPtr<TGeometryInstance> alternate = new TGeometryInstance(rig.Get());
    ASSERT_EQ(alternate->Create(), CIO_OK);
    EXPECT_EQ(alternate->GetNativeObject(), nullptr);
    EXPECT_EQ(alternate->GetDocument(), fixture.document.Get());
    ASSERT_EQ(alternate->WriteExtra(&fixture.root), CIO_OK);
    const FCDENode* empty = fixture.root.GetChildNode(0);
    EXPECT_EQ(empty->GetName(), std::string("instance_geometry"));
    // An unset geometry still writes the url attribute, only empty, so its presence is checked
    // apart from its value. An unset name writes no attribute.
    EXPECT_TRUE(empty->FindAttribute("url") && empty->ReadAttribute("url").empty());
    EXPECT_EQ(empty->GetChildNodeCount(), 0u);
    EXPECT_EQ(empty->FindAttribute("name"), nullptr);

    alternate->SetName("alt");
    ASSERT_EQ(alternate->SetGeometry(fixture.geometry), CIO_OK);
    ASSERT_EQ(alternate->AddMaterialBinding(fixture.skin, "skin"), CIO_OK);
    ASSERT_EQ(alternate->WriteExtra(&fixture.root), CIO_OK);
    // The second write adds another child after the empty element instead of replacing it, hence
    // index 1.
    FCDENode* element = fixture.root.GetChildNode(1);
    EXPECT_EQ(element->ReadAttribute("url"), "#body");
    EXPECT_EQ(element->ReadAttribute("name"), "alt");
    const FCDENode* material = element->FindChildNode("bind_material")->FindChildNode("technique_common")->GetChildNode(0);
    EXPECT_EQ(material->ReadAttribute("symbol"), "skin");
    EXPECT_EQ(material->ReadAttribute("target"), "#skin_mat");
    EXPECT_EQ(material->FindChildNode("bind")->ReadAttribute("semantic"), "UVSET0");
    EXPECT_EQ(material->FindChildNode("bind")->ReadAttribute("target"), fixture.uvTarget());

    CioSmartPtr<TGeometryInstance> back = new TGeometryInstance(rig.Get());
    // Reading only takes in the element. Geometry and materials stay null until Resolve looks them
    // up in the document.
    ASSERT_EQ(back->ReadExtra(element), CIO_OK);
    EXPECT_EQ(back->GetGeometry(), nullptr);
    EXPECT_EQ(back->GetMaterial(0), nullptr);
    ASSERT_EQ(back->Resolve(), CIO_OK);
    EXPECT_EQ(back->GetGeometry(), fixture.geometry.Get());
    EXPECT_EQ(back->GetMaterial(0), fixture.skin);
    EXPECT_STREQ(back->GetName(), "alt");
    EXPECT_TRUE(back->IsEqual(alternate.Get()));
    // Only the element name differs here. The failed reads must leave the instance as it was, as
    // the comparisons further down still find its "skin" binding.
    EXPECT_EQ(back->ReadExtra(fixture.root.AddChildNode("instance_controller")), CIO_E_FAILED);
    EXPECT_EQ(back->ReadExtra(nullptr), CIO_E_FAILED);
    EXPECT_EQ(back->WriteExtra(nullptr), CIO_E_NULL_POINTER);

    // Only this instance's bindings are compared.
    ASSERT_EQ(back->AddMaterialBinding(fixture.hair, "hair"), CIO_OK);
    // The comparison is one-sided: alternate's single binding is found in back, but back's extra
    // "hair" binding is missing from alternate.
    EXPECT_TRUE(alternate->IsEqual(back.Get()));
    EXPECT_FALSE(back->IsEqual(alternate.Get()));
    CioSmartPtr<TGeometryInstance> other = new TGeometryInstance(rig.Get());
    // Uses the symbol alternate has, but with a different material, and sets no geometry.
    ASSERT_EQ(other->AddMaterialBinding(fixture.hair, "skin"), CIO_OK);
    EXPECT_FALSE(other->IsEqual(alternate.Get()));
    EXPECT_FALSE(other->IsEqual(nullptr));
    EXPECT_FALSE(other->IsEqual(rig.Get()));
}
