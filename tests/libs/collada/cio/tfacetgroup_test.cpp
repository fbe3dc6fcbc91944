// Face groups of a polygon list: the list, its groups and their "face_sets"
// element in the list's "OXA" technique.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdocument.h"
#include "icio.h"
#include "tfacetgroup.h"
#include "tfacetgrouplist.h"
#include "tfacetgroupobject.h"

namespace {

// A null group gives an empty vector, so an index without a group shows up as a failed comparison
// and not as a crash.
std::vector<int> facetGroupTestFaces(ICioFacetGroup* group)
{
    std::vector<int> faces;
    for (int i = 0; group && i < group->GetPolygonCount(); ++i)
        faces.push_back(group->GetPolygon(i));
    return faces;
}

} // namespace

TEST(CioFacetGroups, GroupsAreFoundByNameIgnoringCaseAndFilledByIndex)
{
    CioSmartPtr<ICioFacetGroupList> list = new TFacetGroupList;
    EXPECT_EQ(list->FindOrAddFacetGroup("Hips"), 0);
    EXPECT_EQ(list->FindOrAddFacetGroup("chest"), 1);
    // The lookup ignores case, so "hips" gives index 0 again. The group keeps the spelling it was
    // first added with, "Hips".
    EXPECT_EQ(list->FindOrAddFacetGroup("hips"), 0);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_STREQ(list->GetFacetGroup(0)->GetName(), "Hips");
    EXPECT_EQ(list->GetFacetGroup(2), nullptr);
    EXPECT_EQ(list->GetFacetGroup(-1), nullptr);

    EXPECT_EQ(list->AddPolygonToFacetGroup(1, 7), CIO_OK);
    // A face added twice is stored twice; groups do not remove duplicates.
    EXPECT_EQ(list->AddPolygonToFacetGroup(1, 7), CIO_OK);
    // With two groups the valid indices are 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(list->AddPolygonToFacetGroup(2, 3), CIO_E_NULL_POINTER);
    EXPECT_EQ(list->AddPolygonToFacetGroup(-1, 3), CIO_E_NULL_POINTER);
    EXPECT_EQ(facetGroupTestFaces(list->GetFacetGroup(1)), std::vector<int>({7, 7}));
    EXPECT_TRUE(facetGroupTestFaces(list->GetFacetGroup(0)).empty());
    // An index outside the group gives 0, which is also a valid face number. Callers have to stay
    // below GetPolygonCount to tell them apart.
    EXPECT_EQ(list->GetFacetGroup(1)->GetPolygon(2), 0);
    EXPECT_EQ(list->GetFacetGroup(1)->GetPolygon(-1), 0);
    const int faces[] = {2, 9};
    EXPECT_EQ(list->AddPolygonsToFacetGroup(1, 2, faces), CIO_OK);
    // A null array is accepted when the count is 0, and refused as soon as there is a face to
    // read.
    EXPECT_EQ(list->AddPolygonsToFacetGroup(1, 0, nullptr), CIO_OK);
    EXPECT_EQ(list->AddPolygonsToFacetGroup(1, 1, nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(list->AddPolygonsToFacetGroup(1, -1, faces), CIO_E_NULL_POINTER);
    EXPECT_EQ(list->AddPolygonsToFacetGroup(2, 2, faces), CIO_E_NULL_POINTER);
    // The two single faces come first, then the array 2, 9. The refused calls in between added
    // nothing.
    EXPECT_EQ(facetGroupTestFaces(list->GetFacetGroup(1)), std::vector<int>({7, 7, 2, 9}));

    void* out = nullptr;
    EXPECT_EQ(list->QueryInterface("ICioExtra", &out), static_cast<ICioExtra*>(list.Get()));
    EXPECT_EQ(list->QueryInterface("ICioFacetGroup", &out), nullptr);
    ICioFacetGroup* group = list->GetFacetGroup(0);
    EXPECT_EQ(group->QueryInterface("ICioFacetGroup", &out), group);
    EXPECT_EQ(group->QueryInterface("ICioFacetGroupList", &out), nullptr);
}

TEST(CioFacetGroups, WritesOneFaceSetPerGroupWithSpaceLedText)
{
    FCDocument kit;
    FCDENode technique(&kit, nullptr);
    CioSmartPtr<ICioFacetGroupList> empty = new TFacetGroupList;
    // An empty list succeeds without creating a "face_sets" element, so files do not gather empty
    // ones.
    ASSERT_EQ(empty->WriteExtra(&technique), CIO_OK);
    EXPECT_EQ(technique.GetChildNodeCount(), 0u);
    EXPECT_EQ(empty->WriteExtra(nullptr), CIO_E_NULL_POINTER);

    CioSmartPtr<ICioFacetGroupList> list = new TFacetGroupList;
    // The name is looked up again for each face, and gives the same index after the first round,
    // so all three land in one group.
    for (int face : {4, 5, 9})
        list->AddPolygonToFacetGroup(list->FindOrAddFacetGroup("arm"), face);
    // A group without faces is still written, as an element with a name and empty text, so it
    // survives the round trip.
    list->FindOrAddFacetGroup("leg");
    ASSERT_EQ(list->WriteExtra(&technique), CIO_OK);
    FCDENode* sets = technique.FindChildNode("face_sets");
    ASSERT_NE(sets, nullptr);
    ASSERT_EQ(sets->GetChildNodeCount(), 2u);
    EXPECT_EQ(sets->GetChildNode(0)->GetName(), "face_set");
    EXPECT_EQ(sets->GetChildNode(0)->ReadAttribute("set_name"), "arm");
    // Each number is preceded by a space, the first one too, hence the text " 4 5 9".
    EXPECT_EQ(sets->GetChildNode(0)->GetContent(), " 4 5 9");
    EXPECT_EQ(sets->GetChildNode(1)->ReadAttribute("set_name"), "leg");
    EXPECT_EQ(sets->GetChildNode(1)->GetContent(), "");

    CioSmartPtr<ICioFacetGroupList> read = new TFacetGroupList;
    // ReadExtra takes the "face_sets" element itself, while WriteExtra takes the parent to add it
    // to.
    ASSERT_EQ(read->ReadExtra(sets), CIO_OK);
    EXPECT_TRUE(read->IsEqual(list));
    EXPECT_TRUE(list->IsEqual(read));
}

TEST(CioFacetGroups, ReadingTakesLeadingIntegersAndDropsForeignElements)
{
    FCDocument kit;
    FCDENode sets(&kit, nullptr);
    // Upper case on purpose: element names are matched without regard to case, as with "Face_Set"
    // below.
    sets.SetName("FACE_SETS");
    struct Case {
        const char* element;
        const char* name; // null: no set_name
        const char* text;
        std::vector<int> faces;
    };
    // Reading stops at the first thing that is no int. In " 4 5 x 6" the x ends it and 6 is lost;
    // in "7 99999999999 8" the second number does not fit an int, so only 7 is kept. Spaces, tabs
    // and line breaks all separate numbers.
    const Case cases[] = {
        {"face_set", "hips", " 4 5 x 6", {4, 5}},
        {"face_set", "chest", "  1\n2\t3  ", {1, 2, 3}},
        {"Face_Set", nullptr, "", {}},
        {"face_set", "big", "7 99999999999 8", {7}},
        {"polygon_set", "dropped", " 1", {}},
    };
    for (const Case& c : cases) {
        FCDENode* child = sets.AddChildNode(c.element);
        // An element without "set_name" is still read, and becomes a group with an empty name.
        if (c.name)
            child->AddAttribute("set_name", c.name);
        child->SetContent(c.text);
    }
    CioSmartPtr<ICioFacetGroupList> list = new TFacetGroupList;
    // This group shows that reading appends to the list and does not replace it, so the read
    // groups start at index 1.
    list->FindOrAddFacetGroup("kept");
    ASSERT_EQ(list->ReadExtra(&sets), CIO_OK);
    ASSERT_EQ(list->GetCount(), 5); // the group there before and four read
    EXPECT_STREQ(list->GetFacetGroup(0)->GetName(), "kept");
    // Only the first four cases become groups; that "polygon_set" was dropped is covered by the
    // count of five above.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_STREQ(list->GetFacetGroup(i + 1)->GetName(), cases[i].name ? cases[i].name : "");
        EXPECT_EQ(facetGroupTestFaces(list->GetFacetGroup(i + 1)), cases[i].faces);
    }

    FCDENode other(&kit, nullptr);
    other.SetName("face_set");
    EXPECT_EQ(list->ReadExtra(&other), CIO_E_FAILED);
    EXPECT_EQ(list->ReadExtra(nullptr), CIO_E_FAILED);
    CioSmartPtr<ICioFacetGroup> group = new TFacetGroup("x");
    // A single group refuses the element of a whole list, just as the list refuses a lone
    // "face_set".
    EXPECT_EQ(group->ReadExtra(&sets), CIO_E_FAILED);
}

TEST(CioFacetGroups, EqualityNeedsTheSameGroupsInTheSameOrder)
{
    // Each name gets a group holding face 1. A non-negative extraFace goes into group 0 on top; -1
    // stands for none.
    auto makeList = [](std::vector<std::string> names, int extraFace) {
        CioSmartPtr<ICioFacetGroupList> list = new TFacetGroupList;
        for (const std::string& name : names)
            list->AddPolygonToFacetGroup(list->FindOrAddFacetGroup(name.c_str()), 1);
        if (extraFace >= 0)
            list->AddPolygonToFacetGroup(0, extraFace);
        return list;
    };
    CioSmartPtr<ICioFacetGroupList> list = makeList({"arm", "leg"}, -1);
    EXPECT_TRUE(list->IsEqual(makeList({"arm", "leg"}, -1)));
    EXPECT_FALSE(list->IsEqual(makeList({"leg", "arm"}, -1)));
    // Equality does heed case, unlike the lookup by name: "Arm" and "arm" are different groups
    // here.
    EXPECT_FALSE(list->IsEqual(makeList({"Arm", "leg"}, -1)));
    EXPECT_FALSE(list->IsEqual(makeList({"arm"}, -1)));
    EXPECT_FALSE(list->IsEqual(makeList({"arm", "leg"}, 2)));
    EXPECT_FALSE(list->IsEqual(nullptr));
    // Another kind of object is unequal, not an error.
    EXPECT_FALSE(list->IsEqual(list->GetFacetGroup(0)));
}

TEST(CioFacetGroups, CarrierReadsItsTechniquesFaceSetsOnly)
{
    FCDocument kit;
    FCDETechnique technique(&kit, nullptr, "OXA");
    TFacetGroupObject written;
    // The object lives on the stack, so this reference is not given back: the end of the scope
    // ends the object, not a Release.
    written.AddRef();
    written.GetGroups()->FindOrAddFacetGroup("arm");
    written.Write(&technique);
    // This element sits directly in the technique and not inside "face_sets", so the reader has to
    // pass over it.
    technique.AddChildNode("face_set")->AddAttribute("set_name", "stray");

    TExtraObject* clone = written.Clone();
    clone->AddRef();
    auto* read = dynamic_cast<TFacetGroupObject*>(clone);
    ASSERT_NE(read, nullptr);
    // A clone does not carry the groups over, so what is found in it later can only come from
    // Read.
    EXPECT_EQ(read->GetGroups()->GetCount(), 0);
    read->Read(&technique);
    // A group made from the stray element would make the lists unequal.
    EXPECT_TRUE(read->GetGroups()->IsEqual(written.GetGroups()));
    clone->Release();
}
