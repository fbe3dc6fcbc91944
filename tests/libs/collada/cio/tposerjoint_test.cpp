// A Poser rig's joints: the "joint" element each kind writes, the text forms
// of its numbers, what reading keeps or changes, the driver found by id and
// the comparison of two joints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ciotestposerrig.h"
#include "ciotestpropertyholder.h"
#include "fcdeattribute.h"
#include "fcdenode.h"
#include "fcdocument.h"
#include "icio.h"
#include "tposerjoint.h"

namespace {

// A document with the nodes "hip" and "chest", a rig in it and an element
// to write joints below.
struct PoserJointFixture {
    PoserJointFixture()
    {
        // The member initializers have already made the document and the rig when this body runs.
        hip = document->AddNode("hip");
        chest = document->AddNode("chest");
        // A joint finds the document through its rig, so Resolve depends on this line.
        rig->document = document.Get();
    }
    // Makes a joint directly, not through a rig's CreateJoint, so several joints may carry the
    // same name in one test.
    CioSmartPtr<TPoserJoint> joint(const char* name) const { return new TPoserJoint(name, rig.Get()); }

    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    CioSmartPtr<CioTestPoserRig> rig = new CioTestPoserRig;
    // Built from the document, so it must stay declared after it: members are initialized in order
    // of declaration.
    FCDENode root{static_cast<FCDocument*>(document->GetNativeObject()), nullptr};
    // Plain pointers that hold no reference of their own; the fixture keeps only the document and
    // the rig through smart pointers.
    CioTestNode* hip = nullptr;
    CioTestNode* chest = nullptr;
};

// Keeps the order of the children, so a comparison checks their sequence as well as which ones are
// there.
std::vector<std::string> poserJointChildNames(const FCDENode* element)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < element->GetChildNodeCount(); ++i)
        names.push_back(element->GetChildNode(i)->GetName());
    return names;
}

// Attributes are listed in their order too, which pins the sequence in which WriteExtra adds them.
std::vector<std::string> poserJointAttributeNames(const FCDENode* element)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < element->GetAttributeCount(); ++i)
        names.push_back(element->GetAttribute(i).name);
    return names;
}

// A "joint" element with the attributes given as name, value pairs.
FCDENode* poserJointElement(FCDENode* parent, const std::vector<std::pair<const char*, const char*>>& attributes)
{
    FCDENode* element = parent->AddChildNode("joint");
    for (const auto& attribute : attributes)
        element->AddAttribute(attribute.first, attribute.second);
    return element;
}

} // namespace

TEST(CioPoserJoint, EachKindWritesItsOwnElements)
{
    // One kind, the text written for it and the child elements expected in order. The driver and
    // both matrices appear for each kind, while the elements before them depend on it.
    struct Case {
        int kind;
        const char* type;
        std::vector<std::string> children;
    };
    const std::vector<Case> cases = {
        {0, "Twist", {"twist", "driver", "dynamic_matrix", "static_matrix"}},
        {1, "Bend", {"angle", "bulges", "driver", "dynamic_matrix", "static_matrix"}},
        {2, "Scale", {"scale_zone", "driver", "dynamic_matrix", "static_matrix"}},
        {3, "Curve", {"driver", "dynamic_matrix", "static_matrix"}},
        {7, "Unknown", {"driver", "dynamic_matrix", "static_matrix"}},
    };
    PoserJointFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CioSmartPtr<TPoserJoint> joint = fixture.joint("elbow");
        joint->SetType(c.kind);
        // Axis 4 is written as "XZ". Kind 7 is paired with axis 9, so the unknown kind and the
        // unknown axis are covered in one case.
        joint->SetAxis(c.kind == 7 ? 9 : 4);
        ASSERT_EQ(joint->WriteExtra(&fixture.root), CIO_OK);
        // The cases all write below the same root, so the joint just written is the last child.
        const FCDENode* element = fixture.root.GetChildNode(fixture.root.GetChildNodeCount() - 1);
        EXPECT_EQ(element->GetName(), std::string("joint"));
        EXPECT_EQ(poserJointAttributeNames(element),
                  (std::vector<std::string>{"sid", "type", "axis", "apply_matrix", "flipped"}));
        EXPECT_EQ(element->ReadAttribute("type"), c.type);
        EXPECT_EQ(element->ReadAttribute("axis"), c.kind == 7 ? "Unknown" : "XZ");
        EXPECT_EQ(element->ReadAttribute("apply_matrix"), "false");
        EXPECT_EQ(poserJointChildNames(element), c.children);
        // Read back, only the elements of its kind were there to read.
        CioSmartPtr<TPoserJoint> back = fixture.joint("");
        // ReadExtra takes a non-const element. The cast is allowed because the element belongs to
        // the fixture's root, which is not const.
        ASSERT_EQ(back->ReadExtra(const_cast<FCDENode*>(element)), CIO_OK);
        if (c.kind == 7) {
            // An unknown kind does not survive the round trip: 7 is written as "Unknown" and comes
            // back as Bend, and axis 9 comes back as 0.
            EXPECT_EQ(back->GetType(), TPoserJoint::Bend); // "Unknown" texts read as Bend on X
            EXPECT_EQ(back->GetAxis(), 0);
        } else {
            // The joint read into started with an empty name, so equality also needs the "sid" to
            // have been read. Numbers of the other kinds are not in the element and match only
            // because both joints still have their defaults.
            EXPECT_TRUE(back->IsEqual(joint.Get()));
        }
    }
    EXPECT_EQ(fixture.joint("x")->WriteExtra(nullptr), CIO_E_NULL_POINTER);
}

TEST(CioPoserJoint, NumbersKeepTheirPrecisionAndTheTwistEndsTheirOrder)
{
    PoserJointFixture fixture;
    CioSmartPtr<TPoserJoint> joint = fixture.joint("forearm");
    float matrix[16] = {};
    // More digits than the matrix text keeps, to show that it is cut to six significant ones.
    matrix[0] = 1.23456789f;
    matrix[15] = 1.0f;
    joint->SetStaticMatrix(matrix);
    joint->SetTwistStart(0.1f);
    joint->SetTwistEnd(2.0f);
    EXPECT_EQ(joint->GetTwistStart(), 0.1f);
    EXPECT_EQ(joint->GetTwistEnd(), 2.0f);
    // Moving the start up to 1 stays below the end, which must remain at 2.
    joint->SetTwistStart(1.0f);
    EXPECT_EQ(joint->GetTwistStart(), 1.0f);
    EXPECT_EQ(joint->GetTwistEnd(), 2.0f);
    joint->SetTwistStart(0.1f);
    // A new joint's matrix is all zeros, not the identity, so a caller who needs the identity has
    // to set it.
    float fresh[16];
    fixture.joint("new")->GetDynamicMatrix(fresh);
    EXPECT_EQ(std::vector<float>(fresh, fresh + 16), std::vector<float>(16, 0.0f));

    ASSERT_EQ(joint->WriteExtra(&fixture.root), CIO_OK);
    const FCDENode* element = fixture.root.GetChildNode(0);
    // Each number is followed by a space, the last one included. The value 1.23456789 becomes
    // 1.23457, so a matrix element with more digits does not read back exactly.
    EXPECT_EQ(element->FindChildNode("static_matrix")->GetContent(), "1.23457 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 ");
    EXPECT_EQ(element->FindChildNode("dynamic_matrix")->GetContent(), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ");
    // Twist numbers keep their full precision: these are the digits of the float 0.1 taken as a
    // double, enough to read back the same float.
    EXPECT_EQ(element->FindChildNode("twist")->FindChildNode("start")->GetContent(), "0.10000000149011612");
    EXPECT_EQ(element->FindChildNode("twist")->FindChildNode("end")->GetContent(), "2");
    // A joint without a driver still writes the element, only without a target.
    EXPECT_EQ(element->FindChildNode("driver")->GetAttributeCount(), 0u);
}

TEST(CioPoserJoint, ReadingTakesWhatTheElementHoldsAndKeepsTheRest)
{
    PoserJointFixture fixture;
    // Starts as a scale joint on Z with every flag set and a full matrix.
    auto prepared = [&fixture]() {
        CioSmartPtr<TPoserJoint> joint = fixture.joint("old");
        joint->SetType(2);
        joint->SetAxis(2);
        joint->SetFlipped(true);
        joint->SetApplyAngles(true);
        joint->SetAngles(9, 9, 9, 9);
        float nines[16];
        std::fill(nines, nines + 16, 9.0f);
        joint->SetStaticMatrix(nines);
        return joint;
    };

    // "spline" is no known type, so the joint ends as Bend and not as the scale joint it was
    // before.
    FCDENode* spline = poserJointElement(&fixture.root, {{"sid", "knee"}, {"type", "spline"}, {"apply_matrix", "YES"}});
    spline->AddChildNode("angle")->AddAttribute("apply", "true");
    // Only the second angle is given, so b becomes 4.5 while a must keep its 9.
    spline->FindChildNode("angle")->AddParameter("angle_b", "4.5");
    spline->AddChildNode("bulges")->AddAttribute("apply", "false");
    // Twelve numbers for sixteen places: the first twelve are replaced and the last four keep
    // their 9.
    spline->AddParameter("static_matrix", "1 2 3 4 5 6 7 8 9 10 11 12");
    CioSmartPtr<TPoserJoint> knee = prepared();
    ASSERT_EQ(knee->ReadExtra(spline), CIO_OK);
    EXPECT_STREQ(knee->GetName(), "knee");
    EXPECT_EQ(knee->GetType(), TPoserJoint::Bend);
    EXPECT_EQ(knee->GetAxis(), 2); // no axis text keeps the axis
    EXPECT_TRUE(knee->GetApplyMatrix());
    EXPECT_FALSE(knee->IsFlipped()); // missing reads as false
    EXPECT_TRUE(knee->GetApplyAngles());
    EXPECT_FALSE(knee->GetApplyBulges());
    float a = 0, b = 0, c = 0, d = 0;
    knee->GetAngles(&a, &b, &c, &d);
    EXPECT_EQ(a, 9.0f);
    EXPECT_EQ(b, 4.5f);
    float matrix[16];
    knee->GetStaticMatrix(matrix);
    EXPECT_EQ(std::vector<float>(matrix, matrix + 16), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 9, 9, 9, 9}));

    // Each case starts from a fresh prepared joint, so the expected kind 2 or axis 2 means that
    // the old value was kept.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> attributes;
        int kind;
        int axis;
        bool applyMatrix;
    };
    // An empty type keeps the kind, unlike an unknown word, which turns it into Bend. An unknown
    // axis falls back to X, which is 0. Known texts match in any case, so "TWIST" is 0 and "yz" is
    // 5.
    const std::vector<Case> cases = {
        {"apply_matrix 1 is false", {{"apply_matrix", "1"}, {"type", "TWIST"}}, 0, 2, false},
        {"unknown axis is X", {{"axis", "W"}, {"type", ""}}, 2, 0, false},
        {"axis in any case", {{"axis", "yz"}, {"type", "curve"}}, 3, 5, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        CioSmartPtr<TPoserJoint> joint = prepared();
        ASSERT_EQ(joint->ReadExtra(poserJointElement(&fixture.root, one.attributes)), CIO_OK);
        EXPECT_EQ(joint->GetType(), one.kind);
        EXPECT_EQ(joint->GetAxis(), one.axis);
        EXPECT_EQ(joint->GetApplyMatrix(), one.applyMatrix);
        // No case gives a "sid", and the name is emptied, not kept as "old". Missing axis texts
        // behave the other way round.
        EXPECT_STREQ(joint->GetName(), "");
    }

    CioSmartPtr<TPoserJoint> untouched = prepared();
    // A twin built the same way gives the comparison for the refused reads.
    CioSmartPtr<TPoserJoint> same = prepared();
    EXPECT_EQ(untouched->ReadExtra(nullptr), CIO_E_NULL_POINTER);
    // The name of the element is checked before anything is taken from it, so the "sid" below must
    // not reach the joint.
    FCDENode* bone = fixture.root.AddChildNode("bone");
    bone->AddAttribute("sid", "other");
    EXPECT_EQ(untouched->ReadExtra(bone), CIO_E_FAILED);
    EXPECT_TRUE(untouched->IsEqual(same.Get()));
}

TEST(CioPoserJoint, DriversAreWrittenByIdAndFoundAgainOnResolve)
{
    PoserJointFixture fixture;
    CioSmartPtr<TPoserJoint> driven = fixture.joint("shin");
    driven->SetDriver(fixture.hip);
    ASSERT_EQ(driven->WriteExtra(&fixture.root), CIO_OK);
    // The driver is stored as "#" and the node's id, which ties the file to the id and not to the
    // node object.
    EXPECT_EQ(fixture.root.GetChildNode(0)->FindChildNode("driver")->ReadAttribute("target"), "#hip");
    // Written second, so it is child 1 of the root; the part without a driver reads it back from
    // there.
    CioSmartPtr<TPoserJoint> free = fixture.joint("foot");
    ASSERT_EQ(free->WriteExtra(&fixture.root), CIO_OK);

    // An id is found with or without its "#". An unknown or empty one leaves the driver null and
    // is not an error.
    const std::vector<std::pair<const char*, ICioNode*>> references = {
        {"#hip", fixture.hip}, {"chest", fixture.chest}, {"#nowhere", nullptr}, {"", nullptr}};
    for (const auto& reference : references) {
        SCOPED_TRACE(reference.first);
        FCDENode* element = poserJointElement(&fixture.root, {{"sid", "shin"}});
        element->AddChildNode("driver")->AddAttribute("target", reference.first);
        CioSmartPtr<TPoserJoint> joint = fixture.joint("");
        ASSERT_EQ(joint->ReadExtra(element), CIO_OK);
        // Reading stores only the text of the reference; the node appears once Resolve has run.
        EXPECT_EQ(joint->GetDriver(), nullptr);
        EXPECT_EQ(joint->Resolve(), CIO_OK);
        EXPECT_EQ(joint->GetDriver(), reference.second);
        // The reference is used up even when no node was found, so a later Resolve has nothing
        // left to look up.
        EXPECT_TRUE(joint->GetDriverReference().empty());
    }
    CioSmartPtr<TPoserJoint> noDriver = fixture.joint("");
    ASSERT_EQ(noDriver->ReadExtra(fixture.root.GetChildNode(1)), CIO_OK);
    EXPECT_EQ(noDriver->Resolve(), CIO_OK);
    EXPECT_EQ(noDriver->GetDriver(), nullptr);
    EXPECT_TRUE(noDriver->IsEqual(free.Get()));
    // Without a document the reference waits.
    CioSmartPtr<TPoserJoint> orphan = new TPoserJoint("x", nullptr);
    ASSERT_EQ(orphan->ReadExtra(fixture.root.GetChildNode(0)), CIO_OK);
    // A joint without a document reports success and keeps its reference for a later Resolve,
    // whereas a Poser IK chain without an owner fails.
    EXPECT_EQ(orphan->Resolve(), CIO_OK);
    EXPECT_EQ(orphan->GetDriverReference(), "#hip");
}

TEST(CioPoserJoint, EqualityLooksAtEveryFieldAndTheDriversIds)
{
    PoserJointFixture fixture;
    void* part = nullptr;
    CioSmartPtr<TPoserJoint> base = fixture.joint("hip");
    // The joint reads and writes an element, yet it answers to ICioDom and not to ICioExtra. A rig
    // does the opposite.
    EXPECT_EQ(base->QueryInterface("ICioExtra", &part), nullptr);
    EXPECT_NE(base->QueryInterface("ICioDom", &part), nullptr);
    EXPECT_FALSE(base->IsEqual(nullptr));
    // An object of another type is simply unequal, not an error.
    EXPECT_FALSE(base->IsEqual(fixture.rig.Get()));
    EXPECT_TRUE(base->IsEqual(fixture.joint("hip").Get()));
    // Each edit moves one setting away from its default, so a field left out of the comparison
    // makes its own case fail. The lambdas are stored as function pointers and cannot capture
    // anything, which is why the node comes in as an argument.
    const std::vector<std::pair<const char*, void (*)(ICioPoserJoint*, ICioNode*)>> edits = {
        {"static matrix",
         [](ICioPoserJoint* j, ICioNode*) {
             // Only the first element becomes 1 and the rest stay 0 as in a new joint, so a single
             // number has to be enough to differ.
             float m[16] = {1};
             j->SetStaticMatrix(m);
         }},
        {"dynamic matrix",
         [](ICioPoserJoint* j, ICioNode*) {
             float m[16] = {0, 1};
             j->SetDynamicMatrix(m);
         }},
        {"apply matrix", [](ICioPoserJoint* j, ICioNode*) { j->SetApplyMatrix(true); }},
        {"kind", [](ICioPoserJoint* j, ICioNode*) { j->SetType(1); }},
        {"axis", [](ICioPoserJoint* j, ICioNode*) { j->SetAxis(1); }},
        {"driver", [](ICioPoserJoint* j, ICioNode* n) { j->SetDriver(n); }},
        {"flipped", [](ICioPoserJoint* j, ICioNode*) { j->SetFlipped(true); }},
        {"apply angles", [](ICioPoserJoint* j, ICioNode*) { j->SetApplyAngles(true); }},
        {"apply bulges", [](ICioPoserJoint* j, ICioNode*) { j->SetApplyBulges(true); }},
        {"apply scale zone", [](ICioPoserJoint* j, ICioNode*) { j->SetApplyScaleZone(true); }},
        {"apply twist", [](ICioPoserJoint* j, ICioNode*) { j->SetApplyTwist(true); }},
        {"angles", [](ICioPoserJoint* j, ICioNode*) { j->SetAngles(0, 0, 0, 1); }},
        {"bulges", [](ICioPoserJoint* j, ICioNode*) { j->SetBulges(0, 0, 1, 0); }},
        {"scale zone", [](ICioPoserJoint* j, ICioNode*) { j->SetScaleZone(0, 1, 0, 0); }},
        {"twist end", [](ICioPoserJoint* j, ICioNode*) { j->SetTwistEnd(1); }},
        {"twist start", [](ICioPoserJoint* j, ICioNode*) { j->SetTwistStart(1); }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.first);
        CioSmartPtr<TPoserJoint> changed = fixture.joint("hip");
        edit.second(changed.Get(), fixture.hip);
        // Checked from both sides, because the result must not depend on which joint is asked.
        EXPECT_FALSE(base->IsEqual(changed.Get()));
        EXPECT_FALSE(changed->IsEqual(base.Get()));
    }
    // Names compare with their case, unlike the words of an element's type and axis.
    EXPECT_FALSE(base->IsEqual(fixture.joint("Hip").Get()));
    // Drivers compare by id: a node of another document with the same id is the same driver.
    CioSmartPtr<CioTestHolderDocument> other = new CioTestHolderDocument;
    CioSmartPtr<TPoserJoint> here = fixture.joint("hip");
    CioSmartPtr<TPoserJoint> there = fixture.joint("hip");
    here->SetDriver(fixture.hip);
    there->SetDriver(other->AddNode("hip"));
    EXPECT_TRUE(here->IsEqual(there.Get()));
    there->SetDriver(fixture.chest);
    EXPECT_FALSE(here->IsEqual(there.Get()));
}
