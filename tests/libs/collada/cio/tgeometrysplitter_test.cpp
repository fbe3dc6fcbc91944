// Cutting a geometry into pieces by facet-group name: which polygons each
// piece gets, the material list, and the compact, re-indexed lists.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ciotestdocument.h"
#include "icio.h"
#include "oxcolladatools.h"

namespace {

// Ten positions (i, 10 i, 100 i), ten normals and ten UVs (i, -i).
struct SplitterTestMesh : CioTestDocument {
    // Each value shows its own index, so a wrongly copied entry is visible in the numbers:
    // position 7 is (7, 70, 700) and UV 7 is (7, -7). SetData takes the number of entries, not of
    // floats: 10 for the 30 floats of xyz.
    SplitterTestMesh()
    {
        EXPECT_EQ(document->CreateGeometry("mesh", geometry.Slot()), CIO_OK);
        std::vector<float> xyz, uv;
        for (int i = 0; i < 10; ++i) {
            xyz.insert(xyz.end(), {float(i), 10.0f * i, 100.0f * i});
            uv.insert(uv.end(), {float(i), -float(i)});
        }
        geometry->GetPositions()->SetData(10, xyz.data());
        geometry->GetNormals()->SetData(10, xyz.data());
        geometry->GetUVs()->SetData(10, uv.data());
    }

    // A set with the material (null for none) and its faces; each face is
    // given by position indices and uses them for normals and UVs too.
    ICioPolygons* addSet(const char* material, const std::vector<std::vector<int>>& faces)
    {
        // The local pointer gives up its reference on return. The caller's plain pointer stays
        // usable because the geometry holds the set, so it must not outlive the mesh.
        CioSmartPtr<ICioPolygons> set;
        EXPECT_EQ(geometry->CreatePolygons(set.Slot()), CIO_OK);
        if (material)
            set->SetMaterial(material);
        for (const std::vector<int>& face : faces) {
            // AddPolygon takes position, normal and UV index for each corner in one flat list. The
            // face {7, 3, 9} becomes 7,7,7,3,3,3,9,9,9 with a corner count of 3.
            std::vector<int> corners;
            for (int position : face)
                corners.insert(corners.end(), {position, position, position});
            set->AddPolygon(int(face.size()), corners.data());
        }
        return set.Get();
    }
    static void group(ICioPolygons* set, const char* name, const std::vector<int>& faces)
    {
        // Face numbers count within this set, not across the geometry, so face 0 of two sets are
        // different polygons.
        const int group = set->AddFacetGroup(name);
        for (int face : faces)
            set->AddPolygonToFacetGroup(group, face);
    }
    // The fixture keeps the reference and hands out a plain pointer. Another call replaces the
    // held splitter, so a test that needs the earlier one has to hold it in a pointer of its own.
    ICioGeometrySplitter* split() { return splitter = CioCreateGeometrySplitter(geometry); }

    CioSmartPtr<ICioGeometry> geometry;
    CioSmartPtr<ICioGeometrySplitter> splitter;
};

// Flattens a polygon's corners to position, normal and UV index, the same layout addSet passes in.
// The start value -9 is neither an index nor the -1 used for failures, so a corner that GetCorner
// did not fill in shows up in the comparison.
std::vector<int> splitterTestCorners(ICioPolygon* polygon)
{
    std::vector<int> corners;
    for (int corner = 0; corner < polygon->GetCornerCount(); ++corner) {
        int position = -9, normal = -9, uv = -9;
        polygon->GetCorner(corner, &position, &normal, &uv);
        corners.insert(corners.end(), {position, normal, uv});
    }
    return corners;
}

// Collects names until the first null, which GetMaterialName gives for an index past the end of
// the list.
std::vector<std::string> splitterTestMaterials(ICioGeometrySplitter* splitter)
{
    std::vector<std::string> names;
    for (int i = 0; splitter->GetMaterialName(i); ++i)
        names.push_back(splitter->GetMaterialName(i));
    return names;
}

} // namespace

// A null geometry still gives a working splitter object, only an empty one, so callers need no
// special case before asking for its pieces.
TEST(CioGeometrySplitter, ANullGeometryGivesNoPieces)
{
    CioSmartPtr<ICioGeometrySplitter> splitter = CioCreateGeometrySplitter(nullptr);
    ASSERT_NE(splitter.Get(), nullptr);
    EXPECT_EQ(splitter->GetPieceCount(), 0);
    EXPECT_EQ(splitter->GetMaterialName(0), nullptr);
    EXPECT_EQ(splitter->FindPiece("arm"), -1);
    void* part = nullptr;
    EXPECT_EQ(splitter->QueryInterface("ICioGeometrySplitter", &part), splitter.Get());
    EXPECT_EQ(splitter->QueryInterface("ICioDom", &part), nullptr);
}

// Groups named alike are joined across sets, and pieces are numbered by the first appearance of
// their name: "arm" and "leg" come from the first set, "Arm" from the last. The two "red" sets
// share one material entry.
TEST(CioGeometrySplitter, PiecesGatherGroupsByNameAcrossSetsWithMaterialsByFirstAppearance)
{
    SplitterTestMesh mesh;
    ICioPolygons* red = mesh.addSet("red", {{0, 1, 2}, {1, 2, 3}});
    ICioPolygons* blue = mesh.addSet("blue", {{4, 5, 6}});
    ICioPolygons* redAgain = mesh.addSet("red", {{6, 7, 8}});
    ICioPolygons* plain = mesh.addSet(nullptr, {{7, 8, 9}});
    mesh.group(red, "arm", {1});
    mesh.group(red, "leg", {0});
    mesh.group(blue, "leg", {0});
    mesh.group(redAgain, "arm", {0});
    mesh.group(plain, "Arm", {0});
    // Holding references keeps the old polygons alive through the split. Without them a new
    // polygon could be given a freed address and look like the old object in the last loop.
    std::vector<CioSmartPtr<ICioPolygon>> viewsBefore(4);
    for (int s = 0; s < 4; ++s)
        ASSERT_EQ(mesh.geometry->GetPolygons(s)->GetPolygon(0, viewsBefore[size_t(s)].Slot()), CIO_OK);
    ICioGeometrySplitter* splitter = mesh.split();

    EXPECT_EQ(splitterTestMaterials(splitter), (std::vector<std::string>{"red", "blue"}));
    ASSERT_EQ(splitter->GetPieceCount(), 3);
    EXPECT_STREQ(splitter->GetPieceName(0), "arm");
    EXPECT_STREQ(splitter->GetPieceName(1), "leg");
    EXPECT_EQ(splitter->FindPiece("Arm"), 2); // names compare exactly
    EXPECT_EQ(splitter->FindPiece(nullptr), -1);

    struct Expected {
        const char* piece;
        // One material index for each polygon of the piece, in order, so its size is also the
        // expected polygon count.
        std::vector<int> materials;
        // The original position index of each of the piece's vertices, in ascending order.
        std::vector<int> vertexMap;
    };
    // For "leg", face 0 of the red set gives positions 0, 1, 2 with material 0, and face 0 of the
    // blue set gives 4, 5, 6 with material 1. The set behind "Arm" has no material, and its
    // polygon reports index 0.
    const Expected table[] = {
        {"arm", {0, 0}, {1, 2, 3, 6, 7, 8}},
        {"leg", {0, 1}, {0, 1, 2, 4, 5, 6}},
        {"Arm", {0}, {7, 8, 9}},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.piece);
        const int piece = splitter->FindPiece(e.piece);
        ASSERT_EQ(splitter->GetPolygonCount(piece), int(e.materials.size()));
        for (size_t i = 0; i < e.materials.size(); ++i)
            EXPECT_EQ(splitter->GetPolygons(piece)[i]->GetMaterial(), e.materials[i]);
        EXPECT_EQ(
            std::vector<int>(splitter->GetVertexMap(piece), splitter->GetVertexMap(piece) + splitter->GetVertexMapCount(piece)),
            e.vertexMap);
    }
    // Every set dropped the polygons it handed out: the next ones are new objects.
    ASSERT_EQ(mesh.geometry->GetPolygonsCount(), 4);
    // Asking each set for face 0 again must build a new object, not return the one fetched before
    // the split.
    for (int s = 0; s < 4; ++s) {
        CioSmartPtr<ICioPolygon> after;
        ASSERT_EQ(mesh.geometry->GetPolygons(s)->GetPolygon(0, after.Slot()), CIO_OK);
        EXPECT_NE(after.Get(), viewsBefore[size_t(s)].Get()) << s;
    }
}

// The face {7, 3, 9} uses three of the ten positions. Sorted they are 3, 7, 9, so old 3 becomes 0,
// 7 becomes 1 and 9 becomes 2, and the corners in their old order read 1, 0, 2. The face {1, 2, 4}
// is in no group and adds nothing.
TEST(CioGeometrySplitter, APieceKeepsOnlyTheValuesItUsesInIndexOrder)
{
    SplitterTestMesh mesh;
    ICioPolygons* set = mesh.addSet("skin", {{7, 3, 9}, {1, 2, 4}});
    mesh.group(set, "hand", {0});
    ICioGeometrySplitter* splitter = mesh.split();
    ASSERT_EQ(splitter->GetPieceCount(), 1);
    EXPECT_EQ(splitter->GetPositionCount(0), 3);
    EXPECT_EQ(splitter->GetNormalCount(0), 3);
    EXPECT_EQ(splitter->GetUVCount(0), 3);
    EXPECT_EQ(std::vector<int>(splitter->GetVertexMap(0), splitter->GetVertexMap(0) + 3), (std::vector<int>{3, 7, 9}));
    // Three entries of three floats, copied in the order of the vertex map: the first is old
    // position 3, which is (3, 30, 300).
    EXPECT_EQ(std::vector<float>(splitter->GetPositions(0), splitter->GetPositions(0) + 9),
              (std::vector<float>{3, 30, 300, 7, 70, 700, 9, 90, 900}));
    EXPECT_EQ(std::vector<float>(splitter->GetNormals(0), splitter->GetNormals(0) + 9),
              (std::vector<float>{3, 30, 300, 7, 70, 700, 9, 90, 900}));
    EXPECT_EQ(std::vector<float>(splitter->GetUVs(0), splitter->GetUVs(0) + 6), (std::vector<float>{3, -3, 7, -7, 9, -9}));
    EXPECT_EQ(splitterTestCorners(splitter->GetPolygons(0)[0]), (std::vector<int>{1, 1, 1, 0, 0, 0, 2, 2, 2}));
    // The last of three entries holds old position 9. Index 3 is one past the end and gives -1, as
    // a negative index does.
    EXPECT_EQ(splitter->GetVertexMapEntry(0, 2), 9);
    EXPECT_EQ(splitter->GetVertexMapEntry(0, 3), -1);
    EXPECT_EQ(splitter->GetVertexMapEntry(0, -1), -1);
    EXPECT_EQ(splitter->GetMaterialName(1), nullptr);
}

TEST(CioGeometrySplitter, PieceIndexesOutsideTheListGiveTheFailureValues)
{
    SplitterTestMesh mesh;
    mesh.group(mesh.addSet("skin", {{0, 1, 2}}), "only", {0});
    ICioGeometrySplitter* splitter = mesh.split();
    // The only valid piece is 0, so -1 and 1 are the nearest indexes on either side. Counts then
    // give -1, which cannot be mistaken for an empty list's 0, and pointers give null.
    for (int piece : {-1, 1}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(splitter->GetPieceName(piece), nullptr);
        EXPECT_EQ(splitter->GetPositionCount(piece), -1);
        EXPECT_EQ(splitter->GetVertexMapCount(piece), -1);
        EXPECT_EQ(splitter->GetUVCount(piece), -1);
        EXPECT_EQ(splitter->GetNormalCount(piece), -1);
        EXPECT_EQ(splitter->GetPolygonCount(piece), -1);
        EXPECT_EQ(splitter->GetVertexMapEntry(piece, 0), -1);
        EXPECT_EQ(splitter->GetPositions(piece), nullptr);
        EXPECT_EQ(splitter->GetVertexMap(piece), nullptr);
        EXPECT_EQ(splitter->GetUVs(piece), nullptr);
        EXPECT_EQ(splitter->GetNormals(piece), nullptr);
        EXPECT_EQ(splitter->GetPolygons(piece), nullptr);
    }
}

// Materials are listed from the sets, pieces from the groups. A set without groups therefore still
// puts "skin" in the material list while the piece count stays 0.
TEST(CioGeometrySplitter, FacesWithoutGroupsOrUnreadableFacesEndInNoPiece)
{
    SplitterTestMesh mesh;
    mesh.addSet("skin", {{0, 1, 2}});
    EXPECT_EQ(mesh.split()->GetPieceCount(), 0);
    EXPECT_EQ(splitterTestMaterials(mesh.splitter), std::vector<std::string>{"skin"});

    SplitterTestMesh broken;
    // Face 1 reaches past the ten positions, face 5 does not exist.
    ICioPolygons* set = broken.addSet("skin", {{0, 1, 2}, {8, 9, 10}});
    // The bad face comes first in the group, so skipping it must not stop the faces after it.
    // Valid positions are 0 to 9 and face 1 uses 10. It is dropped whole: positions 8 and 9 do not
    // enter the piece either, which leaves a position count of 3.
    broken.group(set, "body", {1, 0, 5});
    ICioGeometrySplitter* splitter = broken.split();
    ASSERT_EQ(splitter->GetPieceCount(), 1);
    ASSERT_EQ(splitter->GetPolygonCount(0), 1);
    EXPECT_EQ(splitter->GetPositionCount(0), 3);
    EXPECT_EQ(splitterTestCorners(splitter->GetPolygons(0)[0]), (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
}

// Pieces number their vertices separately, so a polygon shared by two pieces could fit the lists
// of only one of them. Each use gets a polygon object of its own.
TEST(CioGeometrySplitter, AFaceInTwoGroupsIsCopiedSoEachPieceIndexesItsOwnLists)
{
    SplitterTestMesh mesh;
    ICioPolygons* set = mesh.addSet("skin", {{4, 5, 6}, {1, 5, 6}});
    mesh.group(set, "arm", {1, 0});
    // Face 0 is listed twice in one group. Both entries are kept, as two separate polygons.
    mesh.group(set, "shoulder", {0, 0});
    ICioGeometrySplitter* splitter = mesh.split();
    ASSERT_EQ(splitter->GetPieceCount(), 2);
    // Polygons follow the order in the group: "arm" lists face 1 and then face 0, so entry 1 is
    // the face {4, 5, 6}, the same face "shoulder" starts with.
    ICioPolygon* inArm = splitter->GetPolygons(0)[1];
    ICioPolygon* inShoulder = splitter->GetPolygons(1)[0];
    EXPECT_NE(inArm, inShoulder);
    EXPECT_NE(splitter->GetPolygons(1)[0], splitter->GetPolygons(1)[1]);
    // Mapped back, every corner of every piece names the face's own positions.
    for (int piece = 0; piece < splitter->GetPieceCount(); ++piece) {
        for (int p = 0; p < splitter->GetPolygonCount(piece); ++p) {
            const std::vector<int> corners = splitterTestCorners(splitter->GetPolygons(piece)[p]);
            // Corners come in threes, so a step of 3 visits the position indexes only.
            for (size_t i = 0; i < corners.size(); i += 3)
                EXPECT_LT(corners[i], splitter->GetPositionCount(piece));
        }
    }
    EXPECT_EQ(std::vector<int>(splitter->GetVertexMap(1), splitter->GetVertexMap(1) + 3), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(splitterTestCorners(inShoulder), (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    // "arm" uses positions 1, 4, 5, 6, so old 4, 5, 6 become 1, 2, 3. In "shoulder" position 1 is
    // absent and the same face reads 0, 1, 2.
    EXPECT_EQ(splitterTestCorners(inArm), (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(inShoulder->GetMaterial(), 0);
}

// Takes one mesh from the accumulator through a saved file and back, and splits it on both sides.
// The pieces must agree in name, order, corners and vertex map.
TEST(CioGeometrySplitter, AnAccumulatedMeshSavedAndLoadedSplitsAsBefore)
{
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("accumulated.dae").toStdString();
    SplitterTestMesh saved;
    CioSmartPtr<ICioGeometryAccumulator> accumulator = CioCreateGeometryAccumulator();
    std::vector<float> xyz, uv;
    for (int i = 0; i < 10; ++i) {
        xyz.insert(xyz.end(), {float(i), 0.5f * i, 0.0f});
        uv.insert(uv.end(), {0.1f * i, 0.0f});
    }
    accumulator->SetPositions(10, xyz.data());
    accumulator->SetNormals(10, xyz.data());
    accumulator->SetUVs(10, uv.data());
    // A braced list is evaluated from left to right, so A, B and C are added in that order.
    const int materials[] = {accumulator->FindOrAddMaterial("A"), accumulator->FindOrAddMaterial("B"),
                             accumulator->FindOrAddMaterial("C")};
    const int arm = accumulator->AddFacetGroup("arm");
    const int leg = accumulator->AddFacetGroup("leg");
    // Ten triangles of A (faces 4 and 9 in arm, 0 in leg), one of B in leg, one of C in no group.
    for (int i = 0; i < 12; ++i) {
        // The remainder wraps the last triangles round to the start: triangle 9 has corners 9, 0,
        // 1.
        const int a = i % 10, b = (i + 1) % 10, c = (i + 2) % 10;
        // Triangles 0 to 9 take entry 0, triangle 10 takes entry 1 and triangle 11 takes entry 2.
        const int polygon = accumulator->AddTriangle(a, a, a, b, b, b, c, c, c, materials[i < 10 ? 0 : i - 9]);
        if (i == 4 || i == 9)
            accumulator->AddPolygonToFacetGroup(arm, polygon);
        if (i == 0 || i == 10)
            accumulator->AddPolygonToFacetGroup(leg, polygon);
    }
    ASSERT_TRUE(accumulator->WriteTo(saved.geometry));
    // One polygon set for each of the three materials.
    ASSERT_EQ(saved.geometry->GetPolygonsCount(), 3);
    ASSERT_EQ(saved.document->Save(path.c_str()), CIO_OK);
    // Matching by local-name() finds the element whatever XML namespace it is in.
    const OxColladaTools::Result arms =
        OxColladaTools::xpath(QString::fromStdString(path), "//*[local-name()='face_set'][@set_name='arm']/text()");
    EXPECT_TRUE(arms.output.startsWith(" 4 9")) << arms.output.toStdString();

    ICioDocument* loaded = CioCreateDocument();
    ASSERT_EQ(loaded->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(loaded->Load(path.c_str()), CIO_OK);
    ICioGeometry* reread = loaded->FindGeometry("mesh");
    ASSERT_NE(reread, nullptr);
    EXPECT_TRUE(saved.geometry->IsEqual(reread));
    CioSmartPtr<ICioGeometrySplitter> before = saved.split();
    CioSmartPtr<ICioGeometrySplitter> after = CioCreateGeometrySplitter(reread);
    EXPECT_EQ(splitterTestMaterials(after), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(splitterTestMaterials(after), splitterTestMaterials(before));
    // Material C's triangle is in no group, so C is in the material list but has no piece.
    ASSERT_EQ(after->GetPieceCount(), 2);
    for (int piece = 0; piece < 2; ++piece) {
        SCOPED_TRACE(before->GetPieceName(piece));
        EXPECT_STREQ(after->GetPieceName(piece), before->GetPieceName(piece));
        // "arm" has triangles 4 and 9. "leg" has triangle 0 of A and the one triangle of B, so it
        // draws on two sets.
        ASSERT_EQ(after->GetPolygonCount(piece), 2);
        for (int p = 0; p < 2; ++p)
            EXPECT_EQ(splitterTestCorners(after->GetPolygons(piece)[p]), splitterTestCorners(before->GetPolygons(piece)[p]));
        EXPECT_EQ(std::vector<int>(after->GetVertexMap(piece), after->GetVertexMap(piece) + after->GetVertexMapCount(piece)),
                  std::vector<int>(before->GetVertexMap(piece), before->GetVertexMap(piece) + before->GetVertexMapCount(piece)));
    }
    // The splitter over the loaded geometry is let go before the document that geometry came from.
    // The document is a plain pointer here and has to be released by hand.
    after = nullptr;
    loaded->Release();
}
