/*
 * Tests the document as the owner of its ids, libraries, references and layers. Ids are cleaned
 * first and then made unique across kinds of entity with a numeric suffix; a lookup cleans its
 * reference in the same way, so an uncleaned reference still finds its object. References are
 * resolved when asked for, which lets them name an entity that is added later. Releasing an entity
 * frees its id, empties the references to it and resets tracked pointers.
 */
#include "fcdocument.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fcdanimation.h"
#include "fcdasset.h"
#include "fcdcamera.h"
#include "fcdentityreference.h"
#include "fcdextra.h"
#include "fcdgeometry.h"
#include "fcdlight.h"
#include "fcdmaterial.h"
#include "fcdphysicsscene.h"
#include "fcdscenenode.h"
#include "futrackedptr.h"

namespace {

// One input and what the id, sub id and name cleaners make of it.
struct CleaningCase {
    const char* text;
    const char* id;
    const char* subId;
    const char* name;
};

TEST(FCDocumentIdTest, CleaningOfIdsSubIdsAndNames)
{
    // Ids keep the dot, sub ids turn it into an underscore, and names keep the colon as well. A
    // leading digit is replaced, not prefixed, so "2nd" becomes "_nd". The accented letter is two
    // bytes in UTF-8 and yields two underscores in ids, while names leave it alone.
    const std::vector<CleaningCase> cases = {
        {"node1", "node1", "node1", "node1"},
        {"my node (2).x", "my_node__2_.x", "my_node__2__x", "my_node__2_.x"},
        {"2nd", "_nd", "_nd", "_nd"},
        {"_hidden", "_hidden", "_hidden", "_hidden"},
        {"a-b.c:d", "a-b.c_d", "a-b_c_d", "a-b.c:d"},
        {"L\xc3\xa9on", "L__on", "L__on", "L\xc3\xa9on"},
        {"", "", "", ""},
    };
    for (const CleaningCase& c : cases) {
        EXPECT_EQ(FCDObjectWithId::CleanId(c.text), c.id) << c.text;
        EXPECT_EQ(FCDObjectWithId::CleanSubId(c.text), c.subId) << c.text;
        EXPECT_EQ(FCDEntity::CleanName(c.text), c.name) << c.text;
    }
    // Longer than the limit of 512 characters, at which all three cleaners cut.
    const std::string longText(600, 'a');
    EXPECT_EQ(FCDObjectWithId::CleanId(longText).size(), 512u);
    EXPECT_EQ(FCDObjectWithId::CleanSubId(longText).size(), 512u);
    EXPECT_EQ(FCDEntity::CleanName(longText).size(), 512u);
}

TEST(FCDocumentIdTest, SetDaeIdKeepsIdsUniqueWithANumericSuffix)
{
    FCDocument document;
    FCDGeometry* a = document.GetGeometryLibrary()->AddEntity();
    FCDGeometry* b = document.GetGeometryLibrary()->AddEntity();
    FCDLight* c = document.GetLightLibrary()->AddEntity();
    EXPECT_EQ(a->SetDaeId("mesh"), "mesh");
    EXPECT_EQ(b->SetDaeId("mesh"), "mesh_1");
    EXPECT_EQ(c->SetDaeId("mesh"), "mesh_2"); // unique across kinds
    EXPECT_EQ(a->SetDaeId("mesh"), "mesh");   // its own id is no collision
    // The space is cleaned to an underscore, and taking a new id gives up mesh_1, which c can then
    // have.
    EXPECT_EQ(b->SetDaeId("my mesh"), "my_mesh");
    EXPECT_EQ(c->SetDaeId("mesh_1"), "mesh_1"); // freed by b

    // Releasing an entity frees its id for reuse.
    a->Release();
    EXPECT_EQ(document.FindObjectWithId("mesh"), nullptr);
    FCDCamera* camera = document.GetCameraLibrary()->AddEntity();
    EXPECT_EQ(camera->SetDaeId("mesh"), "mesh");
    EXPECT_EQ(document.GetGeometryLibrary()->GetEntityCount(), 1u);

    // An empty id removes it.
    camera->SetDaeId("");
    EXPECT_FALSE(camera->HasDaeId());
    EXPECT_EQ(document.FindCamera("mesh"), nullptr);
}

TEST(FCDocumentIdTest, AnEntityWithoutIdGetsAUniqueUnknownObjectId)
{
    FCDocument document;
    FCDMaterial* first = document.GetMaterialLibrary()->AddEntity();
    FCDMaterial* second = document.GetMaterialLibrary()->AddEntity();
    // Has to be checked before GetDaeId, which gives an entity without an id a generated one and
    // registers it. The first asked gets the plain form and the next one the suffix; asking again
    // returns the same id.
    EXPECT_FALSE(first->HasDaeId());
    EXPECT_EQ(first->GetDaeId(), "unknown_object");
    EXPECT_EQ(second->GetDaeId(), "unknown_object_1");
    EXPECT_EQ(first->GetDaeId(), "unknown_object");
    EXPECT_EQ(document.FindMaterial("unknown_object_1"), second);
}

TEST(FCDocumentIdTest, FindsByIdPerKindAndForAnyEntity)
{
    FCDocument document;
    FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("scene");
    FCDAnimation* animation = document.GetAnimationLibrary()->AddEntity();
    animation->SetDaeId("anim");
    FCDPhysicsScene* physics = document.GetPhysicsSceneLibrary()->AddEntity();
    physics->SetDaeId("physics");

    EXPECT_EQ(document.FindSceneNode("scene"), scene);
    // The leading # of a local reference is dropped before the lookup.
    EXPECT_EQ(document.FindSceneNode("#scene"), scene);
    EXPECT_EQ(document.FindAnimation("anim"), animation);
    EXPECT_EQ(document.FindPhysicsScene("physics"), physics);
    EXPECT_EQ(document.FindAnimation("scene"), nullptr); // another kind
    EXPECT_EQ(document.FindEntity("scene"), scene);
    EXPECT_EQ(document.FindEntity("physics"), physics);
    EXPECT_EQ(document.FindEntity("nothing"), nullptr);
    EXPECT_EQ(document.GetVisualSceneLibrary()->FindDaeId("scene"), scene);
    EXPECT_EQ(scene->GetType(), FCDEntity::SCENE_NODE);
    EXPECT_EQ(physics->GetType(), FCDEntity::PHYSICS_SCENE);
}

// One rule for ids and references: a reference finds the object whose cleaned
// id equals its cleaned fragment, in the document and in a library.
TEST(FCDocumentIdTest, AReferenceFindsTheObjectByItsCleanedId)
{
    FCDocument document;
    FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
    EXPECT_EQ(scene->SetDaeId("Array Test 001"), "Array_Test_001");
    // The dot survives cleaning, so "#Array.Test 001" becomes "Array.Test_001" and misses. A bare
    // "#" has an empty fragment, which matches nothing.
    const struct {
        const char* reference;
        bool found;
    } cases[] = {{"#Array Test 001", true},  {"Array Test 001", true},   {"#Array_Test_001", true},
                 {"#Array.Test 001", false}, {"#Array Test 002", false}, {"#", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        // Comparing the pointer and then the flag checks hits and misses with the same lines.
        EXPECT_EQ(document.FindSceneNode(c.reference) == scene, c.found);
        EXPECT_EQ(document.FindEntity(c.reference) == scene, c.found);
        EXPECT_EQ(document.GetVisualSceneLibrary()->FindDaeId(c.reference) == scene, c.found);
    }
    // The digit and the space each become an underscore.
    EXPECT_EQ(FCDObjectWithId::CleanReference("#9 lives"), "__lives");
}

TEST(FCDocumentTest, NewDocumentDefaults)
{
    FCDocument document;
    EXPECT_EQ(document.GetVersion().ToString(), "1.4.1");
    EXPECT_FALSE(document.HasStartTime());
    EXPECT_FALSE(document.HasEndTime());
    document.SetEndTime(2.5f);
    EXPECT_TRUE(document.HasEndTime());
    EXPECT_EQ(document.GetEndTime(), 2.5f);

    FCDAsset* asset = document.GetAsset();
    EXPECT_EQ(asset->GetUnitName(), "meter");
    EXPECT_EQ(asset->GetUnitConversionFactor(), 1.0f);
    EXPECT_EQ(asset->GetUpAxis(), FMVector3(0, 1, 0));
    // The values above are defaults; the Has methods tell whether a unit or an axis was set.
    EXPECT_FALSE(asset->HasUnits());
    EXPECT_FALSE(asset->HasUpAxis());
    EXPECT_EQ(asset->GetContributorCount(), 0u);
    asset->SetUnitName("centimeter");
    EXPECT_FALSE(asset->HasUnits()); // the name alone does not mark units
    asset->SetUnitConversionFactor(0.01f);
    EXPECT_TRUE(asset->HasUnits());
    asset->SetUpAxis(FMVector3::ZAxis());
    EXPECT_TRUE(asset->HasUpAxis());
}

TEST(FCDocumentTest, LibrariesCountAndKeepTheirAssetAndTransientMark)
{
    FCDocument document;
    FCDLibrary<FCDLight>* lights = document.GetLightLibrary();
    EXPECT_TRUE(lights->IsEmpty());
    EXPECT_EQ(lights->GetAsset(), nullptr);
    FCDAsset* asset = lights->GetOrCreateAsset();
    EXPECT_EQ(lights->GetOrCreateAsset(), asset);
    EXPECT_FALSE(lights->GetExtra()->HasContent());

    lights->AddEntity();
    // An entity built by the caller is appended like one the library makes, which puts it at index
    // 1.
    FCDLight* second = lights->AddEntity(new FCDLight(&document));
    EXPECT_EQ(lights->GetEntityCount(), 2u);
    EXPECT_EQ(lights->GetEntity(1), second);
    EXPECT_EQ(lights->GetEntity(2), nullptr);

    // The transient mark is the lowest bit of the flags.
    EXPECT_EQ(lights->GetFlags() & 1u, 0u);
    lights->SetTransientFlag();
    EXPECT_EQ(lights->GetFlags() & 1u, 1u);
    EXPECT_TRUE(lights->IsTransient());
    lights->SetTransientFlag(false);
    EXPECT_FALSE(lights->IsTransient());
}

TEST(FCDocumentTest, EntitiesCarryCleanedNamesNotesAssetsAndExtras)
{
    FCDocument document;
    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
    geometry->SetName("Left Hand");
    EXPECT_EQ(geometry->GetName(), "Left_Hand");
    EXPECT_FALSE(geometry->HasNote());
    geometry->SetNote("a note");
    EXPECT_EQ(geometry->GetNote(), "a note");
    // GetAsset reports what is there, while GetOrCreateAsset makes the asset when it is absent.
    EXPECT_EQ(geometry->GetAsset(), nullptr);
    EXPECT_NE(geometry->GetOrCreateAsset(), nullptr);
    EXPECT_EQ(geometry->GetExtra()->GetOwner(), geometry);
}

TEST(FCDocumentTest, FileUrlIsMadeAbsolute)
{
    FCDocument document;
    document.SetFileUrl("/data/scenes/scene.dae");
    EXPECT_EQ(document.GetFilePath(), "/data/scenes/scene.dae");
    document.SetFileUrl("relative/scene.dae");
    EXPECT_TRUE(document.GetFileUrl().IsAbsolute());
    const std::string path = document.GetFilePath();
    // What comes before the relative path is not known to the test, so it compares the last 19
    // characters, the length of "/relative/scene.dae".
    EXPECT_EQ(path.substr(path.size() - 19), "/relative/scene.dae");
}

TEST(FCDocumentTest, SceneReferencesResolveOnFirstAskAndStayPlaceholdersWhenExternal)
{
    FCDocument document;
    document.SetFileUrl("/data/scene.dae");
    FCDEntityReference* root = document.GetVisualSceneRootReference();
    // The reference is set before its scene exists. The first ask finds nothing, and that miss
    // must not be remembered, as the next ask has to find the scene added in between.
    root->SetUri(FUUri("#later"));
    EXPECT_EQ(document.GetVisualSceneInstance(), nullptr);
    FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("later");
    EXPECT_EQ(document.GetVisualSceneInstance(), scene);
    EXPECT_EQ(root->GetUri().ToString(), "#later");

    // A reference to the document's own file is a local one.
    root->SetUri(FUUri("file:///data/scene.dae#later"));
    EXPECT_FALSE(root->IsExternal());
    EXPECT_EQ(root->GetEntity(), scene);

    // The reference must notice the release and give null rather than a pointer to a destroyed
    // scene.
    scene->Release();
    EXPECT_EQ(root->GetEntity(), nullptr);

    FCDEntityReference* physics = document.AddPhysicsSceneInstanceReference();
    // An external reference stays without an entity but keeps its URI as given, and it still
    // counts as an instance.
    physics->SetUri(FUUri("other.dae#physics"));
    EXPECT_TRUE(physics->IsExternal());
    EXPECT_EQ(physics->GetEntity(), nullptr);
    EXPECT_EQ(physics->GetUri().ToString(), "other.dae#physics");
    EXPECT_EQ(document.GetPhysicsSceneInstanceCount(), 1u);
}

TEST(FCDocumentTest, Layers)
{
    FCDocument document;
    FCDLayer* layer = document.AddLayer();
    layer->name = "props";
    layer->objects = {"chair", "table"};
    document.AddLayer()->name = "figures";
    EXPECT_EQ(document.GetLayerCount(), 2u);
    EXPECT_EQ(document.GetLayer(0)->objects.size(), 2u);
    // Removing the first layer moves the second to index 0, and the released pointer is not used
    // again.
    document.ReleaseLayer(layer);
    EXPECT_EQ(document.GetLayerCount(), 1u);
    EXPECT_EQ(document.GetLayer(0)->name, "figures");
    EXPECT_EQ(document.GetLayer(1), nullptr);
}

TEST(FCDocumentTest, ReleasingADocumentFreesItsContentAndTellsTrackers)
{
    // Made with new because Release destroys the document; one on the stack would be destroyed a
    // second time at the end of the scope.
    auto* document = new FCDocument();
    FUTrackedPtr<FCDSceneNode> node = document->GetVisualSceneLibrary()->AddEntity();
    FUTrackedPtr<FCDExtra> extra = node->GetExtra();
    FUTrackedPtr<FCDocument> tracked = document;
    EXPECT_EQ(document->GetExtras().size(), 17u); // document, 15 libraries, node
    document->Release();
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(extra, nullptr);
    EXPECT_EQ(tracked, nullptr);
}

} // namespace
