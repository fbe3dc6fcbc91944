// A node's Poser rig: the "poser_rig" element it writes, what reading takes
// from one, the deformer marks, and a scene of rigged nodes saved to a valid
// file and loaded back equal with its drivers, base and zone found again.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "cioaddskinnednode.h"
#include "cioloaddocument.h"
#include "ciotestpropertyholder.h"
#include "ciotestscenedocument.h"
#include "fcdenode.h"
#include "fcdocument.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "tposerrig.h"

namespace {

// A document with the nodes "hip", "base" and "zone" and an element to write
// rigs below.
struct PoserRigFixture {
    PoserRigFixture()
    {
        // The ids matter: references such as "#base" are looked up by them in Resolve.
        hip = document->AddNode("hip");
        base = document->AddNode("base");
        zone = document->AddNode("zone");
    }
    // The last element written below the root.
    FCDENode* written() { return root.GetChildNode(root.GetChildNodeCount() - 1); }
    // A "poser_rig" element holding one child of that name with that text.
    FCDENode* rigElement(const char* child = nullptr, const char* text = "")
    {
        FCDENode* element = root.AddChildNode("poser_rig");
        if (child)
            element->AddChildNode(child)->SetContent(text);
        return element;
    }

    // Declared ahead of the root element, which is built from it; the order of these two members
    // must stay.
    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    FCDENode root{static_cast<FCDocument*>(document->GetNativeObject()), nullptr};
    CioTestNode* hip = nullptr;
    CioTestNode* base = nullptr;
    CioTestNode* zone = nullptr;
};

// Lists the children in file order, so that comparing the result also pins the sequence of
// elements.
std::vector<std::string> poserRigChildNames(const FCDENode* element)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < element->GetChildNodeCount(); ++i)
        names.push_back(element->GetChildNode(i)->GetName());
    return names;
}

// Returns the keys as (x, y) pairs in the order the rig holds them, without sorting.
std::vector<std::pair<float, float>> poserRigZoneKeys(ICioPoserRig* rig)
{
    std::vector<std::pair<float, float>> keys;
    for (int i = 0; i < rig->GetDeformerZonePairCount(); ++i) {
        float x = 0, y = 0;
        rig->GetDeformerZonePair(i, &x, &y);
        keys.emplace_back(x, y);
    }
    return keys;
}

// Counts the nodes an XPath expression matches in the saved file. Output that is not a number
// turns into 0, so a failed query cannot pass where 1 or 4 is expected.
int poserRigCount(const QString& file, const QString& expression)
{
    return OxColladaTools::xpath(file, "count(" + expression + ")").output.trimmed().toInt();
}

} // namespace

TEST(CioPoserRig, AFreshRigWritesItsDefaultsLabelledAfterItsNode)
{
    PoserRigFixture fixture;
    // The rig is given only a node and reaches the document through it.
    CioSmartPtr<TPoserRig> rig = new TPoserRig(fixture.hip);
    EXPECT_EQ(rig->GetDocument(), fixture.document.Get());
    ASSERT_EQ(rig->WriteExtra(&fixture.root), CIO_OK);
    const FCDENode* element = fixture.written();
    EXPECT_EQ(element->ReadAttribute("sid"), "poser_rig");
    // A fresh rig has no deformer mark and no alternates, so neither a "warpen" element nor
    // "alt_geoms" appears among these.
    EXPECT_EQ(poserRigChildNames(element),
              (std::vector<std::string>{"center_point", "end_point", "orientation", "poser_joints", "node_attributes"}));
    EXPECT_EQ(element->FindChildNode("center_point")->GetContent(), "0 0 0");
    EXPECT_EQ(element->FindChildNode("poser_joints")->ReadAttribute("apply_bend"), "true");
    const FCDENode* attributes = element->FindChildNode("node_attributes");
    EXPECT_EQ(attributes->ReadAttribute("sid"), "attributes");
    // No label was set, so the node's id stands in for it.
    EXPECT_EQ(attributes->ReadAttribute("label"), "hip");
    EXPECT_EQ(attributes->ReadAttribute("apply_rig"), "true");
    EXPECT_EQ(attributes->ReadAttribute("rot_order"), "XYZ");
    EXPECT_EQ(attributes->ReadAttribute("active_shape_index"), "0");
    EXPECT_STREQ(rig->GetLabel(), "hip");

    // Orders run from 0 to 5. The values 7 and -1 lie outside and are written as "XYZ", but the
    // rig itself keeps the number it was given.
    for (const auto& order : std::vector<std::pair<int, const char*>>{{5, "ZYX"}, {7, "XYZ"}, {-1, "XYZ"}}) {
        rig->SetRotationOrder(order.first);
        ASSERT_EQ(rig->WriteExtra(&fixture.root), CIO_OK);
        EXPECT_EQ(fixture.written()->FindChildNode("node_attributes")->ReadAttribute("rot_order"), order.second);
        EXPECT_EQ(rig->GetRotationOrder(), order.first);
    }
    void* part = nullptr;
    // The rig converts to ICioDom in C++, as its use as a parent shows further down, but
    // QueryInterface does not answer to that name.
    EXPECT_EQ(rig->QueryInterface("ICioDom", &part), nullptr);
    EXPECT_NE(rig->QueryInterface("ICioExtra", &part), nullptr);
}

TEST(CioPoserRig, NodeAttributesReadBack)
{
    struct Case {
        const char* rotation;
        const char* shape;
        int order;
        int index;
    };
    // The orders are numbered alphabetically, from XYZ as 0 to ZYX as 5; unknown or empty text
    // gives 0. The shape index is cut to a whole number, so 2.9 is 2, and "nan", a negative or a
    // value too large for an int gives 0. The largest int must come through exactly, which a float
    // could not hold.
    const std::vector<Case> cases = {
        {"zyx", "2.9", 5, 2},
        {"YXZ", "7", 2, 7},
        {"", "", 0, 0},
        {"abc", "nan", 0, 0},
        {"XZY", "-3", 1, 0},
        {"ZXY", "1e30", 4, 0},
        {"YZX", "2147483647", 3, 2147483647},
    };
    PoserRigFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rotation) + " / " + c.shape);
        FCDENode* element = fixture.rigElement();
        FCDENode* attributes = element->AddChildNode("node_attributes");
        attributes->AddAttribute("rot_order", c.rotation);
        attributes->AddAttribute("active_shape_index", c.shape);
        attributes->AddAttribute("hidden", "YES");
        // Reading needs neither a node nor a document; only Resolve does.
        CioSmartPtr<TPoserRig> rig = new TPoserRig(nullptr);
        // Both values start away from 0, so an expected 0 shows that the attribute replaced them
        // and did not leave them alone.
        rig->SetRotationOrder(3);
        rig->SetActiveShapeIndex(4);
        ASSERT_EQ(rig->ReadExtra(element), CIO_OK);
        EXPECT_EQ(rig->GetRotationOrder(), c.order);
        EXPECT_EQ(rig->GetActiveShapeIndex(), c.index);
        EXPECT_TRUE(rig->IsHidden());
        EXPECT_FALSE(rig->GetApplyRig()); // missing reads as false
        // The attribute is missing and there is no node whose id could stand in, so the label is
        // empty.
        EXPECT_STREQ(rig->GetLabel(), "");
    }
    CioSmartPtr<TPoserRig> rig = new TPoserRig(nullptr);
    // A negative index is refused when set, while the same value in a file is read as 0.
    EXPECT_EQ(rig->SetActiveShapeIndex(-1), CIO_E_NULL_POINTER);
    EXPECT_EQ(rig->GetActiveShapeIndex(), 0);
    EXPECT_EQ(rig->SetLabel(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(rig->ReadExtra(nullptr), CIO_E_NULL_POINTER);
    FCDENode* other = fixture.root.AddChildNode("rig");
    other->AddChildNode("center_point")->SetContent("1 2 3");
    // The element's name decides first: the centre point inside it must not be taken, so the
    // origin stays at 0.
    EXPECT_EQ(rig->ReadExtra(other), CIO_E_FAILED);
    float x = 0, y = 0, z = 0;
    rig->GetOrigin(&x, &y, &z);
    EXPECT_EQ(x, 0.0f);
}

TEST(CioPoserRig, DeformerMarksExcludeEachOtherAndWriteOneElement)
{
    PoserRigFixture fixture;
    CioSmartPtr<TPoserRig> deformer = new TPoserRig(fixture.hip);
    ASSERT_EQ(deformer->SetDeformer(fixture.base, fixture.zone), CIO_OK);
    // Base, zone and deformer exclude one another. The second mark is refused and the first one
    // stays.
    EXPECT_EQ(deformer->SetDeformerBase(), CIO_E_WRONG_STATE);
    EXPECT_EQ(deformer->SetDeformerZone(), CIO_E_WRONG_STATE);
    EXPECT_TRUE(deformer->IsDeformer());
    EXPECT_FALSE(deformer->IsDeformerBase());
    ASSERT_EQ(deformer->WriteExtra(&fixture.root), CIO_OK);
    const FCDENode* warpen = fixture.written()->FindChildNode("warpen");
    ASSERT_NE(warpen, nullptr);
    EXPECT_EQ(warpen->ReadAttribute("base"), "#base");
    EXPECT_EQ(warpen->ReadAttribute("zone"), "#zone");

    CioSmartPtr<TPoserRig> unbound = new TPoserRig(fixture.hip);
    // The mark is accepted with only one of the two nodes, but no "warpen" element is written for
    // it, so the element does not carry the mark.
    ASSERT_EQ(unbound->SetDeformer(fixture.base, nullptr), CIO_OK);
    ASSERT_EQ(unbound->WriteExtra(&fixture.root), CIO_OK);
    EXPECT_EQ(fixture.written()->FindChildNode("warpen"), nullptr);

    CioSmartPtr<TPoserRig> base = new TPoserRig(fixture.base);
    ASSERT_EQ(base->SetDeformerBase(), CIO_OK);
    // The refusal works the other way round too, and the nodes passed with it are not kept.
    EXPECT_EQ(base->SetDeformer(fixture.base, fixture.zone), CIO_E_WRONG_STATE);
    EXPECT_EQ(base->GetDeformerBaseNode(), nullptr);
    // Keys can be added to a base as well, but they are not written: the list below has
    // "warpen_base" and no "warpen_zone".
    base->AddDeformerZonePair(0, 1);
    ASSERT_EQ(base->WriteExtra(&fixture.root), CIO_OK);
    EXPECT_EQ(
        poserRigChildNames(fixture.written()),
        (std::vector<std::string>{"center_point", "end_point", "orientation", "poser_joints", "warpen_base", "node_attributes"}));

    CioSmartPtr<TPoserRig> zone = new TPoserRig(fixture.zone);
    ASSERT_EQ(zone->SetDeformerZone(), CIO_OK);
    zone->AddDeformerZonePair(0, 1);
    zone->AddDeformerZonePair(0.5f, 0.25f);
    float x = 0, y = 0;
    // Two pairs are held, so index 2 is the first one past the end.
    EXPECT_EQ(zone->GetDeformerZonePair(2, &x, &y), CIO_E_OUT_OF_RANGE);
    ASSERT_EQ(zone->WriteExtra(&fixture.root), CIO_OK);
    // A space goes before each number, so the text starts with one. Reading has to cope with that
    // form.
    EXPECT_EQ(fixture.written()->FindChildNode("warpen_zone")->GetContent(), " 0 1 0.5 0.25");
}

TEST(CioPoserRig, ReadingTakesMarksKeysAndJointsAsFound)
{
    PoserRigFixture fixture;
    using Keys = std::vector<std::pair<float, float>>;
    // An odd count leaves the last y at 0. Reading stops at the first word that is no number, so "
    // 1 x 3" gives the single key (1, 0) and the 3 is lost. Blank text gives no keys, yet the zone
    // mark is still set.
    const std::vector<std::pair<const char*, Keys>> zones = {
        {" 0 1 0.5 0.25", {{0, 1}, {0.5f, 0.25f}}},
        {" 0 1 0.5", {{0, 1}, {0.5f, 0}}},
        {"  ", {}},
        {" 1 x 3", {{1, 0}}},
    };
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone.first);
        CioSmartPtr<TPoserRig> rig = new TPoserRig(nullptr);
        ASSERT_EQ(rig->ReadExtra(fixture.rigElement("warpen_zone", zone.first)), CIO_OK);
        EXPECT_TRUE(rig->IsDeformerZone());
        EXPECT_EQ(poserRigZoneKeys(rig.Get()), zone.second);
    }

    // Marks are taken as found, even when they conflict.
    FCDENode* marked = fixture.rigElement("warpen_base");
    marked->AddChildNode("warpen")->AddAttribute("base", "#base");
    // Written without "#" on purpose: Resolve must find this id just like the "#base" above.
    marked->FindChildNode("warpen")->AddAttribute("zone", "zone");
    marked->AddChildNode("center_point")->SetContent("1 2 x");
    FCDENode* joints = marked->AddChildNode("poser_joints");
    // The two joints named "knee" both stay, although CreateJoint would refuse the second one.
    // FindJoint then returns the first of them, index 0.
    for (const char* sid : {"knee", "", "knee", "ankle"}) {
        FCDENode* joint = joints->AddChildNode(sid[0] == 'a' ? "bone" : "joint");
        joint->AddAttribute("sid", sid);
        joint->AddAttribute("type", "Bend");
    }
    CioSmartPtr<TPoserRig> rig = new TPoserRig(nullptr);
    // Origin 7 7 7 read from "1 2 x" becomes 1 2 7: the numbers before the bad word are taken and
    // the rest is kept.
    rig->SetOrigin(7, 7, 7);
    ASSERT_EQ(rig->ReadExtra(marked), CIO_OK);
    EXPECT_TRUE(rig->IsDeformerBase());
    EXPECT_TRUE(rig->IsDeformer());
    EXPECT_FALSE(rig->GetApplyBend()); // "poser_joints" without "apply_bend"
    float x = 0, y = 0, z = 0;
    rig->GetOrigin(&x, &y, &z);
    EXPECT_EQ(std::vector<float>({x, y, z}), std::vector<float>({1, 2, 7}));
    ASSERT_EQ(rig->GetJointCount(), 2); // the empty sid and the element of another name are dropped
    EXPECT_EQ(rig->FindJoint("knee"), 0);
    // Joints made while reading must belong to the rig that read them, since they reach the
    // document through it.
    EXPECT_EQ(rig->GetJoint(1)->GetRig(), rig.Get());
    EXPECT_EQ(rig->GetJoint(2), nullptr);

    // Without a node the rig has no document to search, so the node has to be set before Resolve.
    rig->SetNode(fixture.hip);
    ASSERT_EQ(rig->Resolve(), CIO_OK);
    EXPECT_EQ(rig->GetDeformerBaseNode(), fixture.base);
    EXPECT_EQ(rig->GetDeformerZoneNode(), fixture.zone);
}

TEST(CioPoserRig, JointsAltCentreAndEquality)
{
    PoserRigFixture fixture;
    CioSmartPtr<TPoserRig> rig = new TPoserRig(fixture.hip);
    CioSmartPtr<ICioPoserJoint> first;
    ASSERT_EQ(rig->CreateJoint("x", first.Slot()), CIO_OK);
    EXPECT_EQ(first->GetRig(), rig.Get());
    CioSmartPtr<ICioPoserJoint> again;
    // A name may be used once per rig here. The refused call leaves the slot null.
    EXPECT_EQ(rig->CreateJoint("x", again.Slot()), CIO_E_NULL_POINTER);
    EXPECT_EQ(again.Get(), nullptr);
    CioSmartPtr<ICioPoserJoint> second;
    ASSERT_EQ(rig->CreateJoint("y", second.Slot()), CIO_OK);
    second->SetType(1);
    EXPECT_EQ(rig->FindJoint("z"), -1);

    rig->SetOrigin(1, 2, 3);
    float x = 0, y = 0, z = 0;
    // Until a current origin is set, the origin answers in its place; from then on the two are
    // separate.
    rig->GetCurrentOrigin(&x, &y, &z);
    EXPECT_EQ(std::vector<float>({x, y, z}), std::vector<float>({1, 2, 3}));
    rig->SetCurrentOrigin(4, 5, 6);
    rig->GetCurrentOrigin(&x, &y, &z);
    EXPECT_EQ(std::vector<float>({x, y, z}), std::vector<float>({4, 5, 6}));

    // The same joints in another order; label, marks and keys are not compared.
    CioSmartPtr<TPoserRig> other = new TPoserRig(fixture.base);
    other->SetOrigin(1, 2, 3);
    CioSmartPtr<ICioPoserJoint> joint;
    // Created as y, x where the first rig has x, y. The comparison therefore has to pair the
    // joints by name, not by index.
    ASSERT_EQ(other->CreateJoint("y", joint.Slot()), CIO_OK);
    joint->SetType(1);
    // The slot is used again, so from here on the variable means joint "x", and the axis edits
    // below act on that one.
    ASSERT_EQ(other->CreateJoint("x", joint.Slot()), CIO_OK);
    other->SetLabel("other");
    other->SetDeformerZone();
    other->AddDeformerZonePair(1, 1);
    EXPECT_TRUE(rig->IsEqual(other.Get()));
    EXPECT_TRUE(other->IsEqual(rig.Get()));
    joint->SetAxis(2);
    EXPECT_FALSE(rig->IsEqual(other.Get()));
    // Each change is taken back before the next, so every failed comparison has a single cause.
    joint->SetAxis(0);
    other->SetApplyBend(false);
    EXPECT_FALSE(rig->IsEqual(other.Get()));
    other->SetApplyBend(true);
    other->SetEndPoint(0, 0, 1);
    EXPECT_FALSE(rig->IsEqual(other.Get()));
    EXPECT_FALSE(rig->IsEqual(nullptr));
    // A joint is no rig, so the two are unequal.
    EXPECT_FALSE(rig->IsEqual(first.Get()));

    // Alternates have no kit instance.
    CioSmartPtr<ICioGeometryInstance> alternate;
    // An alternate can be added without a geometry; it still gets the rig as its parent.
    ASSERT_EQ(rig->AddAltGeometry(nullptr, alternate.Slot()), CIO_OK);
    EXPECT_EQ(alternate->GetNativeObject(), nullptr);
    EXPECT_EQ(alternate->GetParent(), static_cast<ICioDom*>(rig.Get()));
    CioSmartPtr<ICioMorphInstance> morph;
    ASSERT_EQ(rig->AddAltMorph(nullptr, morph.Slot()), CIO_OK);
    EXPECT_EQ(morph->GetNativeObject(), nullptr);
    // The comparison is between addresses. An object with several bases may have more than one
    // ICioUnknown, so the cast goes through ICioDom to name the one that is meant.
    EXPECT_EQ(morph->GetOwner(), static_cast<ICioUnknown*>(static_cast<ICioDom*>(rig.Get())));
    // Geometry and morph alternates share one list in order of addition, so the morph is found at
    // index 1.
    EXPECT_EQ(rig->GetAltGeometryCount(), 2);
    void* part = nullptr;
    EXPECT_EQ(rig->GetAltGeometry(1)->QueryInterface("ICioMorphInstance", &part), morph.Get());
    EXPECT_EQ(rig->GetAltGeometry(2), nullptr);
}

TEST(CioPoserRig, RiggedNodesSaveToAValidFileAndLoadBackResolved)
{
    // The folder and the file in it are removed when this object goes out of scope, so loading has
    // to happen within the test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = QDir(folder.path()).filePath("rigs.dae").toStdString();
    const QString file = QString::fromStdString(path);
    CioTestSceneDocument saved;
    CioSmartPtr<ICioNode> hip, chest, zone, deformer;
    ASSERT_EQ(saved.scene->CreateNode("hip", hip.Slot()), CIO_OK);
    // The chest lies below the hip, so finding it by id after loading takes a search that goes
    // beyond the top nodes.
    ASSERT_EQ(hip->CreateChild("chest", chest.Slot()), CIO_OK);
    ASSERT_EQ(saved.scene->CreateNode("zone", zone.Slot()), CIO_OK);
    ASSERT_EQ(saved.scene->CreateNode("deformer", deformer.Slot()), CIO_OK);
    CioSmartPtr<ICioPoserRig> rig;
    ASSERT_EQ(hip->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
    rig->SetOrigin(0, 1, 0);
    rig->SetEndPoint(0, 1.5f, 0);
    rig->SetOrientation(0, 90, 0);
    // The identity with 0.5, 1 and 0 in elements 12 to 14. Such short numbers survive the six
    // digits of the matrix text, so the joints can be compared as equal after loading.
    const float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5f, 1, 0, 1};
    // Makes joints "a" to "d", one for each kind from 0 to 3, with the same number as the axis.
    for (int kind = 0; kind < 4; ++kind) {
        CioSmartPtr<ICioPoserJoint> joint;
        ASSERT_EQ(rig->CreateJoint(std::string(1, char('a' + kind)).c_str(), joint.Slot()), CIO_OK);
        joint->SetType(kind);
        joint->SetAxis(kind);
        // Kinds 0 and 2 are driven by the hip, kinds 1 and 3 by the chest, so a mix-up of drivers
        // shows after loading.
        joint->SetDriver(kind % 2 ? chest.Get() : hip.Get());
        joint->SetStaticMatrix(matrix);
        // Each kind keeps only its own numbers in the file.
        if (kind == 0) {
            // Neither 0.1 nor 0.9 is exact in binary; they come back equal only because twist
            // numbers are written with full precision.
            joint->SetTwistStart(0.1f);
            joint->SetTwistEnd(0.9f);
        } else if (kind == 1) {
            joint->SetAngles(1, 2, 3, 4);
            joint->SetBulges(0.5f, 0.25f, 0, 1);
            joint->SetApplyAngles(true);
        } else if (kind == 2) {
            joint->SetScaleZone(5, 6, 7, 8);
        }
    }
    CioSmartPtr<ICioGeometry> body;
    ASSERT_EQ(saved.document->CreateGeometry("body", body.Slot()), CIO_OK);
    // One triangle is enough: the alternate, the morph and the skin all refer to this geometry.
    // Three entries mean nine floats for positions and normals, but six for the uvs.
    const float corners[9] = {0, 1, 0, 1, 1, 0, 0, 2, 0};
    const float uvs[6] = {0, 0, 1, 0, 0, 1};
    body->GetPositions()->SetData(3, corners);
    body->GetNormals()->SetData(3, corners);
    body->GetUVs()->SetData(3, uvs);
    CioSmartPtr<ICioPolygons> polygons;
    ASSERT_EQ(body->CreatePolygons(polygons.Slot()), CIO_OK);
    const int triangle[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    polygons->AddPolygon(3, triangle);
    CioSmartPtr<ICioGeometryInstance> alternate;
    ASSERT_EQ(rig->AddAltGeometry(body, alternate.Slot()), CIO_OK);
    CioSmartPtr<ICioMaterial> skinMaterial;
    ASSERT_EQ(saved.document->CreateMaterial("skin_mat", skinMaterial.Slot()), CIO_OK);
    // The symbol "skin" is the key by which the material is asked for after loading.
    ASSERT_EQ(alternate->AddMaterialBinding(skinMaterial, "skin"), CIO_OK);
    CioSmartPtr<ICioMorph> bulge;
    ASSERT_EQ(saved.document->CreateMorph("bulge", bulge.Slot()), CIO_OK);
    ASSERT_EQ(bulge->SetBase(body), CIO_OK);
    CioSmartPtr<ICioMorphInstance> morphAlternate;
    // Added after the geometry, so it takes index 1 in the list of alternates.
    ASSERT_EQ(rig->AddAltMorph(bulge, morphAlternate.Slot()), CIO_OK);
    ASSERT_EQ(morphAlternate->BindMaterial(skinMaterial, "skin"), CIO_OK);
    // The holder writes the rig beside the node's settings and properties.
    CioSmartPtr<ICioProperty> scale;
    ASSERT_EQ(hip->CreateProperty("Scale", scale.Slot()), CIO_OK);
    scale->SetValue(0.5);
    hip->GetCustomSettings()->SetString("class", "OxFigure");
    // A skinned node bound to two skeleton roots.
    CioSmartPtr<ICioSkin> skin;
    ASSERT_EQ(saved.document->CreateSkin("body-skin", skin.Slot()), CIO_OK);
    ASSERT_EQ(skin->SetGeometryTarget(body), CIO_OK);
    ASSERT_EQ(skin->AddJoint("hip", matrix), CIO_OK);
    // Three vertices with one influence each. Every influence takes two ints, which makes the six
    // below, all 0: they point at the only joint and the only weight, 1.
    const int influenceCounts[] = {1, 1, 1};
    const int pairs[] = {0, 0, 0, 0, 0, 0};
    const float unit[] = {1};
    ASSERT_EQ(skin->SetWeights(3, influenceCounts, 6, pairs, 1, unit), CIO_OK);
    CioSmartPtr<ICioNode> skinned;
    CioSmartPtr<ICioSkinInstance> skinInstance;
    // A fatal assertion inside a helper ends only the helper. The wrapper ends the test as well,
    // so a null instance is not used afterwards.
    ASSERT_NO_FATAL_FAILURE(CioAddSkinnedNode(saved.scene, "skinned", skin, skinned, skinInstance));
    // The zone goes in before the hip; the order is checked again at the end through UpdateJoints.
    ASSERT_EQ(skinInstance->AddSkeletonRoot(zone), CIO_OK);
    ASSERT_EQ(skinInstance->AddSkeletonRoot(hip), CIO_OK);
    ASSERT_EQ(skinInstance->BindMaterial(skinMaterial, "skin"), CIO_OK);
    // The marks are set through the nodes here, without asking for a rig first. After loading, the
    // zone and the deformer are expected to have one.
    ASSERT_EQ(zone->SetDeformerZone(), CIO_OK);
    ASSERT_EQ(zone->AddDeformerZonePair(0, 1), CIO_OK);
    ASSERT_EQ(zone->AddDeformerZonePair(1, 0.5f), CIO_OK);
    ASSERT_EQ(deformer->SetDeformer(hip, zone), CIO_OK);
    ASSERT_EQ(saved.document->Save(path.c_str()), CIO_OK);

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    // Not fatal, so the remaining checks still show what was written when the schema check fails.
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    // The elements of a COLLADA file are in a default namespace, which plain names in XPath do not
    // match. Hence the test on local-name() at each step.
    const QString hipRig = "//*[local-name()='node'][@id='hip']/*[local-name()='extra']//*[local-name()='poser_rig']";
    // Each step accepts only the very next sibling, so the count is 1 only if the six elements
    // follow one another directly in this order, starting with the first child.
    EXPECT_EQ(poserRigCount(file, hipRig + "/*[1][local-name()='center_point']"
                                           "/following-sibling::*[1][local-name()='end_point']"
                                           "/following-sibling::*[1][local-name()='orientation']"
                                           "/following-sibling::*[1][local-name()='poser_joints']"
                                           "/following-sibling::*[1][local-name()='alt_geoms']"
                                           "/following-sibling::*[1][local-name()='node_attributes']"),
              1);
    EXPECT_EQ(poserRigCount(file, hipRig + "/*[local-name()='poser_joints']/*[local-name()='joint']"), 4);
    EXPECT_EQ(poserRigCount(file, hipRig + "/*[local-name()='alt_geoms']/*[local-name()='instance_geometry'][@url='#body']"
                                           "/*[local-name()='bind_material']//*[local-name()='instance_material']"
                                           "[@symbol='skin'][@target='#skin_mat']"),
              1);
    // A morph is a controller in COLLADA, so its alternate is stored as "instance_controller" and
    // not as "instance_geometry".
    EXPECT_EQ(poserRigCount(file, hipRig + "/*[local-name()='alt_geoms']/*[local-name()='instance_controller'][@url='#bulge']"
                                           "/*[local-name()='bind_material']//*[local-name()='instance_material']"
                                           "[@symbol='skin'][@target='#skin_mat']"),
              1);
    EXPECT_EQ(poserRigCount(file, "//*[local-name()='warpen'][@base='#hip'][@zone='#zone']"), 1);
    // An exact match, with the leading space and the order of the keys (0, 1) and (1, 0.5).
    EXPECT_EQ(poserRigCount(file, "//*[local-name()='warpen_zone'][text()=' 0 1 1 0.5']"), 1);

    CioSmartPtr<ICioDocument> loaded;
    ASSERT_NO_FATAL_FAILURE(CioLoadDocument(loaded, path.c_str()));
    for (const char* id : {"hip", "zone", "deformer"}) {
        SCOPED_TRACE(id);
        ICioNode* back = loaded->FindNode(id);
        ASSERT_NE(back, nullptr);
        ASSERT_NE(back->GetPoserRig(), nullptr);
        // This comparison leaves out the label, the marks and the keys, which is why they get
        // checks of their own further down.
        EXPECT_TRUE(back->GetPoserRig()->IsEqual(saved.document->FindNode(id)->GetPoserRig()));
        // The rig has to point at the loaded node that holds it.
        EXPECT_EQ(back->GetPoserRig()->GetNode(), back);
    }
    ICioPoserRig* rigBack = loaded->FindNode("hip")->GetPoserRig();
    // Drivers are stored as ids, so they must come back as nodes of the loaded document and not of
    // the saved one.
    EXPECT_EQ(rigBack->GetJoint(0)->GetDriver(), loaded->FindNode("hip"));
    EXPECT_EQ(rigBack->GetJoint(1)->GetDriver(), loaded->FindNode("chest"));
    EXPECT_STREQ(rigBack->GetLabel(), "hip");
    ASSERT_EQ(rigBack->GetAltGeometryCount(), 2);
    void* part = nullptr;
    // The cast trusts the name passed to QueryInterface, so the two have to name the same type.
    auto* alternateBack =
        static_cast<ICioGeometryInstance*>(rigBack->GetAltGeometry(0)->QueryInterface("ICioGeometryInstance", &part));
    ASSERT_NE(alternateBack, nullptr);
    EXPECT_EQ(alternateBack->GetGeometry(), loaded->FindGeometry("body"));
    // Needed beside the line above, because two null pointers would also compare equal.
    EXPECT_NE(alternateBack->GetGeometry(), nullptr);
    EXPECT_TRUE(alternateBack->IsEqual(alternate));
    EXPECT_EQ(alternateBack->FindMaterial("skin"), loaded->FindMaterial("skin_mat"));
    part = nullptr;
    auto* morphAlternateBack =
        static_cast<ICioMorphInstance*>(rigBack->GetAltGeometry(1)->QueryInterface("ICioMorphInstance", &part));
    ASSERT_NE(morphAlternateBack, nullptr);
    EXPECT_TRUE(morphAlternateBack->IsEqual(morphAlternate));
    EXPECT_NE(morphAlternateBack->GetMorph(), nullptr);
    EXPECT_EQ(morphAlternateBack->GetMorph(), loaded->FindMorph("bulge"));
    EXPECT_NE(morphAlternateBack->FindMaterial("skin"), nullptr);
    EXPECT_EQ(morphAlternateBack->FindMaterial("skin"), loaded->FindMaterial("skin_mat"));
    // Rigs compare equal whatever the order of their joints; going by index checks that the file
    // kept the order as well.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rigBack->GetJoint(i)->IsEqual(rig->GetJoint(i))) << i;
    // The rig, the property and the settings were all on this node when it was saved, so reading
    // one must not lose or swallow the others.
    ASSERT_EQ(loaded->FindNode("hip")->GetPropertyCount(), 1);
    EXPECT_TRUE(loaded->FindNode("hip")->GetProperty(0)->IsEqual(scale));
    EXPECT_TRUE(loaded->FindNode("hip")->GetCustomSettings()->IsEqual(hip->GetCustomSettings()));
    ICioSkinInstance* skinInstanceBack = loaded->FindNode("skinned")->GetSkinInstance();
    ASSERT_NE(skinInstanceBack, nullptr);
    EXPECT_TRUE(skinInstanceBack->IsEqual(skinInstance));
    EXPECT_EQ(skinInstanceBack->GetSkin(), loaded->FindSkin("body-skin"));
    EXPECT_TRUE(skin->IsEqual(skinInstanceBack->GetSkin()));
    EXPECT_TRUE(bulge->IsEqual(morphAlternateBack->GetMorph()));
    EXPECT_EQ(skinInstanceBack->FindMaterial("skin"), loaded->FindMaterial("skin_mat"));
    // Two joints, the skeleton roots, in the order they were added: zone, then hip.
    ASSERT_EQ(skinInstanceBack->UpdateJoints(), 2);
    EXPECT_EQ(skinInstanceBack->GetJoint(0), loaded->FindNode("zone"));
    EXPECT_EQ(skinInstanceBack->GetJoint(1), loaded->FindNode("hip"));
    ICioNode* deformerBack = loaded->FindNode("deformer");
    // Asked through the node, with the base and zone already found by id among the loaded nodes.
    EXPECT_TRUE(deformerBack->IsDeformer());
    EXPECT_EQ(deformerBack->GetDeformerBaseNode(), loaded->FindNode("hip"));
    EXPECT_EQ(deformerBack->GetDeformerZoneNode(), loaded->FindNode("zone"));
    // Looks at the keys directly, as the comparison of the rigs above would not notice a lost or
    // reordered pair.
    EXPECT_EQ(poserRigZoneKeys(loaded->FindNode("zone")->GetPoserRig()),
              (std::vector<std::pair<float, float>>{{0, 1}, {1, 0.5f}}));
}
