// The five primitive lists of a geometry: making and binding their kit sets,
// writing and reading polygons, and comparing lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ciopolygoncorners.h"
#include "ciotestdocument.h"
#include "fcdetechnique.h"
#include "fcdextra.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"
#include "icio.h"
#include "tlines.h"
#include "tlinestrips.h"
#include "tpolygons.h"
#include "ttrifans.h"
#include "ttristrips.h"

namespace {

// An open document with one geometry, released at the end of the scope.
struct PrimitiveListsDocument : CioTestDocument {
    // The result is checked with EXPECT because a constructor cannot use the ASSERT macros, which
    // return from the function. A failed creation is therefore reported, but the test body still
    // runs.
    PrimitiveListsDocument() { EXPECT_EQ(document->CreateGeometry("mesh", geometry.Slot()), CIO_OK); }

    // Every call makes a further polygon list on the same geometry, so a test can hold several
    // lists side by side. EXPECT is used here as well, since ASSERT cannot be used in a function
    // that returns a value.
    CioSmartPtr<ICioPolygons> polygons()
    {
        CioSmartPtr<ICioPolygons> made;
        EXPECT_EQ(geometry->CreatePolygons(made.Slot()), CIO_OK);
        return made;
    }

    // As a member of the derived struct, this reference is dropped before the base destroys its
    // own members.
    CioSmartPtr<ICioGeometry> geometry;
};

FCDGeometryPolygons* primitiveListsKitSet(ICioDom* list)
{
    // The native object arrives as an untyped pointer, so it is first taken as the kit's base
    // class FUObject and then cast down. Neither cast checks the type: pass only lists that are
    // bound to a primitive set.
    return static_cast<FCDGeometryPolygons*>(static_cast<FUObject*>(list->GetNativeObject()));
}

} // namespace

TEST(CioPrimitiveLists, CreateAddsASetOfTheKindWithThreeInputsAndPolygonsCarryFaceGroups)
{
    PrimitiveListsDocument doc;
    CioSmartPtr<ICioPolygons> polygons = doc.polygons();
    FCDGeometryPolygons* set = primitiveListsKitSet(polygons);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetPrimitiveType(), FCDGeometryPolygons::POLYGONS);
    // This must stop the test on failure, because the loop below indexes the inputs by offset.
    ASSERT_EQ(set->GetInputCount(), 3u);
    ICioDom* sources[] = {doc.geometry->GetPositions(), doc.geometry->GetNormals(), doc.geometry->GetUVs()};
    // Offset 0 is positions, 1 is normals and 2 is texture coordinates. The index triples passed
    // to AddPolygon and SetPolygons in the later tests follow the same order.
    for (uint32_t offset = 0; offset < 3; ++offset) {
        EXPECT_EQ(set->GetInput(offset)->GetOffset(), offset);
        EXPECT_EQ(static_cast<void*>(set->GetInput(offset)->GetSource()), sources[offset]->GetNativeObject());
    }
    EXPECT_NE(set->GetExtra()->FindType("OXA"), nullptr);
    ASSERT_NE(polygons->GetFacetGroupList(), nullptr);
    EXPECT_EQ(polygons->GetDocument(), doc.document);

    CioSmartPtr<ICioTriStrips> strips;
    ASSERT_EQ(doc.geometry->CreateTriStrips(strips.Slot()), CIO_OK);
    EXPECT_EQ(primitiveListsKitSet(strips)->GetPrimitiveType(), FCDGeometryPolygons::TRIANGLE_STRIPS);
    EXPECT_EQ(primitiveListsKitSet(strips)->GetInputCount(), 3u);
    ASSERT_EQ(strips->SetMaterial("skin"), CIO_OK);
    EXPECT_STREQ(strips->GetMaterial(), "skin");
    EXPECT_EQ(strips->GetGeometry(), doc.geometry.Get());
}

TEST(CioPrimitiveLists, UnboundListsRefuseWorkAndAnswerOnlyTheirOwnNames)
{
    // Lists built on a null geometry have no kit set behind them. Changes must then report a
    // failure, while getters answer null or 0.
    CioSmartPtr<ICioLines> lines = new TLines(nullptr);
    CioSmartPtr<ICioPolygons> polygons = new TPolygons(nullptr);
    EXPECT_EQ(lines->Create(), CIO_E_FAILED);
    EXPECT_EQ(polygons->Create(), CIO_E_FAILED);
    EXPECT_EQ(lines->SetMaterial("skin"), CIO_E_FAILED);
    EXPECT_EQ(lines->GetMaterial(), nullptr);
    EXPECT_EQ(polygons->SetMaterial("skin"), CIO_E_FAILED);
    const int corners[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    EXPECT_EQ(polygons->AddPolygon(3, corners), CIO_E_FAILED);
    EXPECT_EQ(polygons->GetPolygonCount(), 0);
    EXPECT_EQ(polygons->GetDocument(), nullptr);

    struct Case {
        ICioDom* list;
        const char* own;
    };
    CioSmartPtr<ICioLineStrips> lineStrips = new TLineStrips(nullptr);
    CioSmartPtr<ICioTriFans> fans = new TTriFans(nullptr);
    CioSmartPtr<ICioTriStrips> strips = new TTriStrips(nullptr);
    // The table holds plain pointers, so the smart pointers above have to outlive the loop.
    const Case cases[] = {{lines, "ICioLines"},
                          {lineStrips, "ICioLineStrips"},
                          {polygons, "ICioPolygons"},
                          {fans, "ICioTriFans"},
                          {strips, "ICioTriStrips"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        void* out = nullptr;
        EXPECT_NE(c.list->QueryInterface(c.own, &out), nullptr);
        EXPECT_NE(c.list->QueryInterface("ICioDom", &out), nullptr);
        // The trailing space in "ICioLines " and the lower case start of "icioDom" check that
        // names are compared exactly, not by prefix or without regard to case.
        for (const char* other : {"ICioUnknown", "ICioLines ", "icioDom", "ICioExtra", "ICioTriFans"}) {
            // "ICioTriFans" is in the list of foreign names but is the fan list's own name, so
            // that one pairing is skipped.
            if (std::string(other) != c.own) {
                EXPECT_EQ(c.list->QueryInterface(other, &out), nullptr) << other;
            }
        }
    }
}

TEST(CioPrimitiveLists, EachListBindsOnlySetsOfItsOwnType)
{
    PrimitiveListsDocument doc;
    CioSmartPtr<ICioLines> lines;
    CioSmartPtr<ICioLineStrips> lineStrips;
    CioSmartPtr<ICioTriFans> fans;
    CioSmartPtr<ICioTriStrips> strips;
    ASSERT_EQ(doc.geometry->CreateLines(lines.Slot()), CIO_OK);
    ASSERT_EQ(doc.geometry->CreateLineStrips(lineStrips.Slot()), CIO_OK);
    CioSmartPtr<ICioPolygons> polygons = doc.polygons();
    ASSERT_EQ(doc.geometry->CreateTriFans(fans.Slot()), CIO_OK);
    ASSERT_EQ(doc.geometry->CreateTriStrips(strips.Slot()), CIO_OK);
    // Kit sets of types 0 to 4, in that order.
    void* sets[] = {lines->GetNativeObject(), lineStrips->GetNativeObject(), polygons->GetNativeObject(), fans->GetNativeObject(),
                    strips->GetNativeObject()};

    // The wrappers below are second lists over sets that the lists above are already bound to, so
    // binding one set more than once has to work.
    ICioGeometry* owner = doc.geometry.Get();
    CioSmartPtr<ICioDom> wrappers[] = {new TLines(owner), new TLineStrips(owner), new TPolygons(owner), new TTriFans(owner),
                                       new TTriStrips(owner)};
    // Each wrapper tries all five sets in turn, so a set of the wrong type is refused both before
    // and after the matching one was accepted. For example, wrapper 2 fails on types 0 and 1,
    // binds type 2, then fails on 3 and 4.
    for (int wrapper = 0; wrapper < 5; ++wrapper) {
        for (int type = 0; type < 5; ++type)
            EXPECT_EQ(wrappers[wrapper]->Attach(sets[type]), type == wrapper ? CIO_OK : CIO_E_FAILED)
                << "wrapper " << wrapper << " set type " << type;
        EXPECT_EQ(wrappers[wrapper]->Attach(doc.geometry->GetNativeObject()), CIO_E_FAILED);
        // Every wrapper was bound to its matching set at some point in the inner loop, so a null
        // here shows that a refused Attach does not leave the earlier binding in place.
        EXPECT_EQ(wrappers[wrapper]->GetNativeObject(), nullptr);
    }
}

TEST(CioPrimitiveLists, PolygonsAreWrittenAsIndexTriplesAndHandedOutAsViews)
{
    PrimitiveListsDocument doc;
    CioSmartPtr<ICioPolygons> polygons = doc.polygons();
    CioSmartPtr<ICioPolygon> untouched;
    EXPECT_EQ(polygons->GetPolygon(0, untouched.Slot()), CIO_E_OUT_OF_RANGE);
    EXPECT_EQ(untouched.Get(), nullptr);

    // The six numbers are two complete triples, so the call is refused for having fewer than three
    // corners, not for a broken index array.
    const int twoCorners[] = {0, 0, 0, 1, 1, 1};
    EXPECT_EQ(polygons->AddPolygon(2, twoCorners), CIO_E_NULL_POINTER);
    EXPECT_EQ(polygons->GetPolygonCount(), 0);
    // Each group of three numbers is one corner: position, normal, texture coordinate. The values
    // differ within the triangle, so a mixed-up order would show.
    const std::vector<int> triangle = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> quad = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0};
    ASSERT_EQ(polygons->AddPolygon(3, triangle.data()), CIO_OK);
    ASSERT_EQ(polygons->AddPolygon(4, quad.data()), CIO_OK);
    EXPECT_EQ(polygons->GetPolygonCount(), 2);
    EXPECT_EQ(cioPolygonCorners(polygons, 0), triangle);
    EXPECT_EQ(cioPolygonCorners(polygons, 1), quad);
    EXPECT_EQ(cioPolygonCorners(polygons, 2), std::vector<int>{});
    // The kit keeps one index list per input, running on across faces. Input 1 takes the middle
    // number of each triple: 1, 4, 7 from the triangle, then 8, 5, 2, 0 from the quad.
    const std::vector<uint32_t> normals = {1, 4, 7, 8, 5, 2, 0};
    EXPECT_EQ(primitiveListsKitSet(polygons)->GetInput(1)->GetIndices(), normals);

    // Views stay until released; a face added later shows in the next views.
    CioSmartPtr<ICioPolygon> first;
    ASSERT_EQ(polygons->GetPolygon(0, first.Slot()), CIO_OK);
    CioSmartPtr<ICioPolygon> again;
    ASSERT_EQ(polygons->GetPolygon(0, again.Slot()), CIO_OK);
    EXPECT_EQ(first.Get(), again.Get());
    // The pointer in first keeps the old view alive past this call. Without it the new view could
    // be placed at the freed address, and the comparison below would prove nothing.
    polygons->ReleasePolygons();
    ASSERT_EQ(polygons->GetPolygon(0, again.Slot()), CIO_OK);
    EXPECT_NE(first.Get(), again.Get());
    ASSERT_EQ(polygons->AddPolygon(3, triangle.data()), CIO_OK);
    EXPECT_EQ(cioPolygonCorners(polygons, 2), triangle);
}

TEST(CioPrimitiveLists, SetPolygonsFillsOnlyAnEmptySetWithTheRightCornerTotal)
{
    PrimitiveListsDocument doc;
    const int cornerCounts[] = {3, 4};
    std::vector<int> corners;
    // Builds 7 triples, 21 numbers in all. The corner number restarts at 0 for the second polygon,
    // whose data begins at element 9.
    for (int count : cornerCounts) {
        for (int c = 0; c < count; ++c)
            corners.insert(corners.end(), {c, 10 + c, 20 + c});
    }

    struct Case {
        int count;
        int cornerTotal;
        unsigned long result;
    };
    // The total must be the corners of all polygons: 7.
    const Case refused[] = {{-1, 7, CIO_E_NULL_POINTER},
                            {2, -1, CIO_E_NULL_POINTER},
                            {2, 6, CIO_E_NULL_POINTER},
                            {2, 8, CIO_E_NULL_POINTER},
                            {1, 7, CIO_E_NULL_POINTER}};
    CioSmartPtr<ICioPolygons> polygons = doc.polygons();
    for (const Case& c : refused) {
        EXPECT_EQ(polygons->SetPolygons(c.count, cornerCounts, c.cornerTotal, corners.data()), c.result)
            << c.count << " " << c.cornerTotal;
        // A refused call must leave neither faces nor indices behind, since the same list is used
        // for the next case and for the successful call further down.
        EXPECT_EQ(polygons->GetPolygonCount(), 0);
        EXPECT_TRUE(primitiveListsKitSet(polygons)->GetInput(0)->GetIndices().empty());
    }
    // The counts -1 and 8 still add up to the stated total of 7, so only a check of each single
    // count can refuse them.
    const int negative[] = {-1, 8};
    EXPECT_EQ(polygons->SetPolygons(2, negative, 7, corners.data()), CIO_E_NULL_POINTER);
    EXPECT_EQ(polygons->SetPolygons(2, cornerCounts, 7, nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(polygons->SetPolygons(2, nullptr, 7, corners.data()), CIO_E_NULL_POINTER);
    EXPECT_EQ(polygons->GetPolygonCount(), 0);

    ASSERT_EQ(polygons->SetPolygons(2, cornerCounts, 7, corners.data()), CIO_OK);
    EXPECT_EQ(polygons->GetPolygonCount(), 2);
    EXPECT_EQ(cioPolygonCorners(polygons, 1), std::vector<int>({0, 10, 20, 1, 11, 21, 2, 12, 22, 3, 13, 23}));
    // The same arguments succeeded a moment ago, so the set no longer being empty is what makes
    // the call fail.
    EXPECT_EQ(polygons->SetPolygons(2, cornerCounts, 7, corners.data()), CIO_E_WRONG_STATE);
    EXPECT_EQ(polygons->GetPolygonCount(), 2);

    CioSmartPtr<ICioPolygons> added = doc.polygons();
    ASSERT_EQ(added->AddPolygon(3, corners.data()), CIO_OK);
    // The arguments describe the quad alone: one count of 4, and data starting after the
    // triangle's 9 numbers. They are valid, so the refusal comes from the polygon added before.
    EXPECT_EQ(added->SetPolygons(1, cornerCounts + 1, 4, corners.data() + 9), CIO_E_WRONG_STATE);
    EXPECT_EQ(added->GetPolygonCount(), 1);
}

TEST(CioPrimitiveLists, HoleFacesAreNeitherCountedNorHandedOut)
{
    PrimitiveListsDocument doc;
    CioSmartPtr<ICioPolygons> polygons = doc.polygons();
    for (int face = 0; face < 5; ++face) {
        // All nine indices carry the face number, so the first corner of a view tells which face
        // it came from.
        const int corners[] = {face, face, face, face, face, face, face, face, face};
        ASSERT_EQ(polygons->AddPolygon(3, corners), CIO_OK);
    }
    // The hole is set directly on the kit set, past the list's own interface, and Recalculate then
    // brings the set's derived values up to date.
    primitiveListsKitSet(polygons)->SetHoleFaces({2});
    primitiveListsKitSet(polygons)->Recalculate();
    EXPECT_EQ(polygons->GetPolygonCount(), 4);
    // Polygon indices skip the hole: index 2 gives face 3 and index 3 gives face 4, which makes
    // index 4 out of range.
    const int firstCorners[] = {0, 1, 3, 4};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(cioPolygonCorners(polygons, index).at(0), firstCorners[index]) << index;
    EXPECT_TRUE(cioPolygonCorners(polygons, 4).empty());

    // Index lists shorter than the faces give -1 instead of reading past them.
    primitiveListsKitSet(polygons)->GetInput(2)->GetIndices().resize(2);
    // The views handed out above were made before the list was cut, so they are released to have
    // new ones read the changed data.
    polygons->ReleasePolygons();
    // Two texture indices remain, enough for the first two corners. The third corner keeps
    // position 0 and normal 0 and gets -1 for the missing value.
    EXPECT_EQ(cioPolygonCorners(polygons, 0), std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, -1}));

    // A face claiming more corners than the lists hold gets only the stored ones.
    primitiveListsKitSet(polygons)->GetFaceVertexCounts().back() = 2000000000u;
    polygons->ReleasePolygons();
    // Polygon 3 is face 4, which starts at corner 12 of the 15 stored. Three corners are left,
    // giving 9 numbers despite the huge count.
    EXPECT_EQ(cioPolygonCorners(polygons, 3).size(), 9u);
}

TEST(CioPrimitiveLists, EqualityNeedsTheKindSymbolGroupsAndPolygonCount)
{
    PrimitiveListsDocument doc;
    CioSmartPtr<ICioLines> lines;
    CioSmartPtr<ICioLineStrips> lineStrips;
    ASSERT_EQ(doc.geometry->CreateLines(lines.Slot()), CIO_OK);
    ASSERT_EQ(doc.geometry->CreateLineStrips(lineStrips.Slot()), CIO_OK);
    lines->SetMaterial("hair");
    lineStrips->SetMaterial("hair");
    CioSmartPtr<ICioLines> otherLines;
    ASSERT_EQ(doc.geometry->CreateLines(otherLines.Slot()), CIO_OK);
    EXPECT_FALSE(lines->IsEqual(otherLines));
    otherLines->SetMaterial("hair");
    EXPECT_TRUE(lines->IsEqual(otherLines));
    // Both lists now have the same symbol and no polygons, so the kind is the difference left.
    EXPECT_FALSE(lines->IsEqual(lineStrips));
    EXPECT_FALSE(lines->IsEqual(nullptr));

    CioSmartPtr<ICioPolygons> a = doc.polygons();
    CioSmartPtr<ICioPolygons> b = doc.polygons();
    EXPECT_TRUE(a->IsEqual(b));
    const int corners[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    a->AddPolygon(3, corners);
    EXPECT_FALSE(a->IsEqual(b));
    b->AddPolygon(3, corners);
    EXPECT_TRUE(a->IsEqual(b));
    a->AddFacetGroup("arm");
    a->AddFacetGroup("leg");
    EXPECT_FALSE(a->IsEqual(b));
    EXPECT_FALSE(b->IsEqual(a));
    // The same two names are added in reverse, which shows that the order of the groups counts in
    // the comparison.
    b->AddFacetGroup("leg");
    b->AddFacetGroup("arm");
    EXPECT_FALSE(a->IsEqual(b));
    CioSmartPtr<ICioPolygons> c = doc.polygons();
    c->AddPolygon(3, corners);
    c->AddFacetGroup("arm");
    c->AddFacetGroup("leg");
    EXPECT_TRUE(a->IsEqual(c));
    // The first argument is the group and the second the polygon. With groups 0 and 1 and a single
    // polygon, group 1 is accepted and group 2 is refused.
    EXPECT_EQ(a->AddPolygonToFacetGroup(1, 0), CIO_OK);
    EXPECT_EQ(a->AddPolygonToFacetGroup(2, 0), CIO_E_NULL_POINTER);
    // Names and polygon counts still agree, but group 1 of a now holds a polygon and that of c is
    // empty, so membership is compared too.
    EXPECT_FALSE(a->IsEqual(c));
}

TEST(CioPrimitiveLists, InputsSharingAnOffsetReadOneListAndWriteItOnce)
{
    PrimitiveListsDocument doc;
    CioSmartPtr<ICioPolygons> made = doc.polygons();
    // As read from a file: normals indexed with the positions, no texture coordinates.
    FCDGeometryPolygons* set = primitiveListsKitSet(made)->GetParent()->AddPolygons();
    // The normals go in at offset 0, so they have no index list of their own and use the one set
    // on input 0.
    set->AddInput(static_cast<FCDGeometrySource*>(static_cast<FUObject*>(doc.geometry->GetNormals()->GetNativeObject())), 0);
    set->GetInput(0)->SetIndices({0, 1, 2});
    set->GetFaceVertexCounts().push_back(3);
    set->Recalculate();
    CioSmartPtr<ICioPolygons> read = new TPolygons(doc.geometry);
    ASSERT_EQ(read->Attach(set), CIO_OK);
    // Position and normal repeat the shared index, and the texture coordinate is -1 because the
    // set has no such input.
    EXPECT_EQ(cioPolygonCorners(read, 0), std::vector<int>({0, 0, -1, 1, 1, -1, 2, 2, -1}));
    // The normal index 9 differs from the position index on purpose, to show which of the two
    // reaches the shared list.
    const int corners[] = {3, 9, 9, 2, 9, 9, 1, 9, 9};
    ASSERT_EQ(read->AddPolygon(3, corners), CIO_OK);
    // The shared list grows by three entries, not six, and they are the position indices 3, 2, 1.
    // The 9s given for normals and texture coordinates are not stored in it.
    EXPECT_EQ(set->GetInput(0)->GetIndices(), std::vector<uint32_t>({0, 1, 2, 3, 2, 1}));
}
