// A mesh with every kind of primitive list, face groups and an image, saved
// and checked by outside readers, then loaded back.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ciopolygoncorners.h"
#include "ciotestdocument.h"
#include "fcdentityreference.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "oxcolladatools.h"

namespace {

// An open document, released at the end of the scope.
using ListsFileDocument = CioTestDocument;

// Each corner takes three indices, one each into positions, normals and UVs, so nine numbers make
// a triangle on points 0, 1 and 2.
const std::vector<int> kListsFileTriangle = {0, 0, 0, 1, 1, 1, 2, 2, 2};
// The corners go 0, 2, 3, 1 because that walks round the square's edge: (0,0), (0,1), (1,1),
// (1,0). In the order 0, 1, 2, 3 the outline would cross itself.
const std::vector<int> kListsFileQuad = {0, 0, 0, 2, 2, 2, 3, 3, 3, 1, 1, 1};

// The simple lists have no face operations; readers want their sets filled.
void listsFileFillKitSet(ICioDom* list, uint32_t corners)
{
    // Static casts do no check at run time, so the list passed in must be one whose native object
    // really is a polygon set; the assertion below catches a null and nothing else.
    auto* set = static_cast<FCDGeometryPolygons*>(static_cast<FUObject*>(list->GetNativeObject()));
    ASSERT_NE(set, nullptr);
    // The whole list becomes one face: a call with 4 adds a single face count of 4 and the indices
    // 0, 1, 2, 3.
    set->GetFaceVertexCounts().push_back(corners);
    std::vector<uint32_t> indices;
    // The indices run up to corners - 1 and the mesh has four points, so 4 is the largest count
    // that stays in range.
    for (uint32_t corner = 0; corner < corners; ++corner)
        indices.push_back(corner);
    // Positions, normals and UVs sit at offsets 0, 1 and 2. Each offset has its own index list,
    // and all three get the same numbers, so corner n uses entry n of every source.
    for (uint32_t offset = 0; offset < 3; ++offset)
        set->FindIndicesOwner(offset)->SetIndices(indices);
    // The counts and indices above were changed behind the set's back, so the totals it derives
    // from them are refreshed last.
    set->Recalculate();
}

// body: "skin" polygons (a triangle and a quad, groups arm and leg), "cloth"
// polygons (one triangle, no groups), lines and, with `strips`, one list of
// each strip and fan kind (which pycollada cannot read).
void listsFileFillMesh(ICioDocument* document, bool strips)
{
    // A failed ASSERT returns from this helper and not from the calling test, which then goes on
    // with whatever has been built so far.
    CioSmartPtr<ICioGeometry> body;
    ASSERT_EQ(document->CreateGeometry("body", body.Slot()), CIO_OK);
    // Four corners of a unit square in the plane z = 0. The same array also serves as normals, so
    // normal 0 is a zero vector; the numbers just have to survive the trip through the file.
    const float xyz[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    const float uv[] = {0, 0, 1, 0, 0, 1, 1, 1};
    // SetData counts entries, not floats: 4 positions are 12 floats in xyz, and 4 UV pairs are 8
    // floats in uv.
    body->GetPositions()->SetData(4, xyz);
    body->GetNormals()->SetData(4, xyz);
    body->GetUVs()->SetData(4, uv);
    CioSmartPtr<ICioPolygons> skin;
    ASSERT_EQ(body->CreatePolygons(skin.Slot()), CIO_OK);
    skin->SetMaterial("skin");
    // The first argument is the number of corners, so the arrays must hold three times as many
    // indices, 9 and 12. Faces are numbered in the order they are added: the triangle is 0 and the
    // quad is 1.
    skin->AddPolygon(3, kListsFileTriangle.data());
    skin->AddPolygon(4, kListsFileQuad.data());
    // Asking for "arm" a second time must give the group that is already there. The result is two
    // groups, arm with faces 0 and 1 and leg with face 1, so the quad belongs to both.
    skin->AddPolygonToFacetGroup(skin->AddFacetGroup("arm"), 0);
    skin->AddPolygonToFacetGroup(skin->AddFacetGroup("arm"), 1);
    skin->AddPolygonToFacetGroup(skin->AddFacetGroup("leg"), 1);
    CioSmartPtr<ICioPolygons> cloth;
    ASSERT_EQ(body->CreatePolygons(cloth.Slot()), CIO_OK);
    cloth->SetMaterial("cloth");
    // A lone triangle and no groups: this list shows both the switch to <triangles> and the
    // absence of face sets in the saved file.
    cloth->AddPolygon(3, kListsFileTriangle.data());
    CioSmartPtr<ICioLines> lines;
    ASSERT_EQ(body->CreateLines(lines.Slot()), CIO_OK);
    lines->SetMaterial("hair");
    // Two corners make one line segment, which is the count of 1 the tests look for.
    listsFileFillKitSet(lines, 2);
    if (strips) {
        CioSmartPtr<ICioLineStrips> lineStrips;
        CioSmartPtr<ICioTriFans> fans;
        CioSmartPtr<ICioTriStrips> triStrips;
        ASSERT_EQ(body->CreateLineStrips(lineStrips.Slot()), CIO_OK);
        ASSERT_EQ(body->CreateTriFans(fans.Slot()), CIO_OK);
        ASSERT_EQ(body->CreateTriStrips(triStrips.Slot()), CIO_OK);
        lineStrips->SetMaterial("brows");
        fans->SetMaterial("cap");
        triStrips->SetMaterial("band");
        // Three corners give a line strip of two segments and a fan of one triangle; four corners
        // give a triangle strip of two triangles.
        listsFileFillKitSet(lineStrips, 3);
        listsFileFillKitSet(fans, 3);
        listsFileFillKitSet(triStrips, 4);
    }

    CioSmartPtr<ICioImage> image;
    ASSERT_EQ(document->CreateImage("skinmap", image.Slot()), CIO_OK);
    // A Windows path with backslashes, so that the saved reference has to be turned into forward
    // slashes; the pycollada check looks for "C:/maps/skin.jpg".
    image->SetFileName("C:\\maps\\skin.jpg");

    // A visual scene with one node, which outside readers insist on.
    auto* kit = static_cast<FCDocument*>(document->GetNativeObject());
    FCDSceneNode* scene = kit->GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("world");
    scene->AddChildNode()->SetDaeId("root");
    // Being in the library does not make a scene the one the document shows; the root reference
    // has to point to it as well.
    kit->GetVisualSceneRootReference()->SetEntity(scene);
}

} // namespace

// Two files are saved from the same mesh. The one with strips goes through the schema check, the
// XPath queries, assimp and the load back; the one without them goes to pycollada.
TEST(CioPrimitiveListsFile, SavedListsAreValidReadByOthersAndLoadBackEqual)
{
    // The folder and its files are deleted when this object goes out of scope. It is declared
    // before the documents, so it outlives them.
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("lists.dae").toStdString();
    const QString file = QString::fromStdString(path);
    // This document stays open to the end, as the reloaded one is compared with it object by
    // object.
    ListsFileDocument saved;
    listsFileFillMesh(saved.document, true);
    ASSERT_EQ(saved.document->Save(path.c_str()), CIO_OK);
    const std::string readablePath = QDir(folder.path()).filePath("readable.dae").toStdString();
    const QString readable = QString::fromStdString(readablePath);
    ListsFileDocument readableSaved;
    listsFileFillMesh(readableSaved.document, false);
    ASSERT_EQ(readableSaved.document->Save(readablePath.c_str()), CIO_OK);

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const QJsonObject read = OxColladaTools::pyColladaGeometry(readable);
    const QJsonArray geometries = read.value("geometries").toArray();
    // On a wrong count the whole answer is printed, since an error from the reader would show up
    // there and not in the number.
    ASSERT_EQ(geometries.size(), 1) << QJsonDocument(read).toJson().toStdString();
    const QJsonObject body = geometries.at(0).toObject();
    // One source each for positions, normals and UVs, shared by all the lists of the mesh.
    EXPECT_EQ(body.value("sources").toObject().size(), 3);
    // The two vectors are filled in step, so entry i of both describes the same list, in file
    // order: skin, cloth, hair.
    std::vector<std::string> kinds;
    std::vector<int> counts;
    for (const QJsonValue primitive : body.value("primitives").toArray()) {
        kinds.push_back(primitive.toObject().value("kind").toString().toStdString());
        counts.push_back(primitive.toObject().value("count").toInt());
    }
    // Skin has the triangle and the quad, cloth one triangle. With fewer lists than expected, at()
    // throws and the test fails instead of reading past the end.
    EXPECT_EQ(counts.at(0), 2);
    EXPECT_EQ(counts.at(1), 1);
    // A list of triangles only is written as <triangles>.
    EXPECT_EQ(kinds, std::vector<std::string>({"Polylist", "TriangleSet", "LineSet"}));
    EXPECT_EQ(counts.at(2), 1);
    const QJsonObject images = OxColladaTools::pyColladaEntities(readable).value("images").toObject();
    // Just the end is compared, which leaves room for a URI prefix in front of the drive letter.
    EXPECT_TRUE(images.value("skinmap").toString().endsWith("C:/maps/skin.jpg"));

    // Matching on local-name() finds the elements whatever XML namespace they are in; a plain name
    // in XPath 1.0 would match elements without a namespace.
    const OxColladaTools::Result sets = OxColladaTools::xpath(file, "//*[local-name()='face_set']");
    EXPECT_TRUE(sets.ok()) << sets.output.toStdString();
    // The blank before the first number is part of the expected text: each face number is written
    // with a space in front, so faces 0 and 1 give " 0 1".
    EXPECT_TRUE(sets.output.contains("set_name=\"arm\"> 0 1</face_set>")) << sets.output.toStdString();
    EXPECT_TRUE(sets.output.contains("set_name=\"leg\"> 1</face_set>")) << sets.output.toStdString();
    const OxColladaTools::Result groupLists = OxColladaTools::xpath(file, "count(//*[local-name()='face_sets'])");
    EXPECT_EQ(groupLists.output.trimmed(), "1"); // the list without groups writes none

    // In this file the groups sit in an <extra> inside the primitive list, so assimp is given a
    // converted copy and not the file itself. An empty name means that no copy was made.
    const QString copy = OxColladaTools::copyForAssimp(file);
    ASSERT_FALSE(copy.isEmpty());
    const OxColladaTools::Result assimp = OxColladaTools::assimpRawInfo(copy);
    EXPECT_TRUE(assimp.ok()) << assimp.output.toStdString();

    ListsFileDocument loaded;
    ASSERT_EQ(loaded.document->Load(path.c_str()), CIO_OK);
    // Both pointers are used up to the end of the test, so both documents have to stay open until
    // then.
    ICioGeometry* written = saved.document->FindGeometry("body");
    ICioGeometry* reread = loaded.document->FindGeometry("body");
    ASSERT_NE(reread, nullptr);
    // This has to stop the test on failure, because the loop below asks for lists 0 and 1 without
    // looking at the count again.
    ASSERT_EQ(reread->GetPolygonsCount(), 2);
    EXPECT_EQ(reread->GetLinesCount(), 1);
    EXPECT_EQ(reread->GetLineStripsCount(), 1);
    EXPECT_EQ(reread->GetTriFansCount(), 1);
    EXPECT_EQ(reread->GetTriStripsCount(), 1);
    // Equality is asked in both directions, so a comparison that overlooks something extra on the
    // other side would still be noticed in one of them.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(written->GetPolygons(i)->IsEqual(reread->GetPolygons(i))) << i;
        EXPECT_TRUE(reread->GetPolygons(i)->IsEqual(written->GetPolygons(i))) << i;
    }
    EXPECT_TRUE(written->GetLines(0)->IsEqual(reread->GetLines(0)));
    EXPECT_TRUE(written->GetLineStrips(0)->IsEqual(reread->GetLineStrips(0)));
    EXPECT_TRUE(written->GetTriFans(0)->IsEqual(reread->GetTriFans(0)));
    EXPECT_TRUE(written->GetTriStrips(0)->IsEqual(reread->GetTriStrips(0)));
    EXPECT_TRUE(written->IsEqual(reread));
    EXPECT_EQ(reread->GetPolygons(0)->GetFacetGroupList()->GetCount(), 2);
    // The corners are compared with the arrays the mesh was built from, which also catches a
    // mistake that changes the written and the reread list in the same way and so passes IsEqual.
    EXPECT_EQ(cioPolygonCorners(reread->GetPolygons(0), 0), kListsFileTriangle);
    EXPECT_EQ(cioPolygonCorners(reread->GetPolygons(0), 1), kListsFileQuad);
    EXPECT_TRUE(saved.document->GetImage(0)->IsEqual(loaded.document->GetImage(0)));
}

TEST(CioPrimitiveListsFile, OddFaceSetsReadAsFarAsTheyMakeSense)
{
    ListsFileDocument loaded;
    // The macro must expand to a string literal, since the compiler joins it to the file name.
    ASSERT_EQ(loaded.document->Load(CIO_SEED_FOLDER "/primitive-lists-odd.dae"), CIO_OK);
    ICioGeometry* odd = loaded.document->FindGeometry("odd");
    ASSERT_NE(odd, nullptr);
    // Lists 0 to 3 are each looked at below, so a smaller count must end the test here.
    ASSERT_EQ(odd->GetPolygonsCount(), 4); // triangles are read as polygons
    // Only the first "face_sets" of the OXA technique counts; its foreign child is dropped.
    ICioFacetGroupList* groups = odd->GetPolygons(0)->GetFacetGroupList();
    ASSERT_NE(groups, nullptr);
    struct Expected {
        const char* name;
        std::vector<int> faces;
    };
    // Face numbers come through as numbers, not checked against the list: list 0 ends up with a
    // single polygon, yet 4, 5, 7, -3 and both ends of the int range are kept. A group with an
    // empty name or without faces is kept too.
    const Expected expected[] = {{"arm", {4, 5}}, {"", {7}}, {"neg", {-3, INT_MIN, INT_MAX}}, {"nested", {}}};
    ASSERT_EQ(groups->GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // Adds the group's index to the message of a failure inside the loop.
        SCOPED_TRACE(i);
        ICioFacetGroup* group = groups->GetFacetGroup(i);
        EXPECT_STREQ(group->GetName(), expected[i].name);
        std::vector<int> faces;
        for (int f = 0; f < group->GetPolygonCount(); ++f)
            faces.push_back(group->GetPolygon(f));
        // Comparing whole vectors checks the number of faces, their values and their order at
        // once.
        EXPECT_EQ(faces, expected[i].faces);
    }
    // Faces the index list cannot fill are not read.
    EXPECT_EQ(odd->GetPolygons(0)->GetPolygonCount(), 1);
    // The last corner has three different indices, 2, 0 and 1, so mixing up the offsets would
    // show. The meshes built above repeat one number per corner and could not reveal that.
    EXPECT_EQ(cioPolygonCorners(odd->GetPolygons(0), 0), std::vector<int>({0, 0, 0, 1, 1, 1, 2, 0, 1}));
    // Holes are left out; a technique without face sets, or face sets outside
    // the OXA extra type, give an empty list.
    EXPECT_EQ(odd->GetPolygons(1)->GetPolygonCount(), 2);
    EXPECT_EQ(odd->GetPolygons(1)->GetFacetGroupList()->GetCount(), 1);
    // GetCount is called on the result directly, so a list without groups must hand out an empty
    // group list and not null.
    EXPECT_EQ(odd->GetPolygons(2)->GetFacetGroupList()->GetCount(), 0);
    EXPECT_EQ(odd->GetPolygons(3)->GetFacetGroupList()->GetCount(), 0);
    // The splitter must cope with groups that name faces the list does not have, and still give at
    // least one piece.
    CioSmartPtr<ICioGeometrySplitter> splitter = CioCreateGeometrySplitter(odd);
    EXPECT_GE(splitter->GetPieceCount(), 1);
}

// With the face groups in the geometry's extra no primitive list holds an
// <extra>, so assimp reads the file as it is; loaded back, each list has its
// groups again, and a save without the switch puts them back in the lists.
TEST(CioPrimitiveListsFile, FaceGroupsInTheGeometryExtraAreReadByAssimpAndLoadBack)
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath("grouped.dae");
    ListsFileDocument saved;
    listsFileFillMesh(saved.document, false);
    // The switch belongs to the document and is set before Save, which is the call that decides
    // where the groups are written.
    saved.document->SetFaceGroupsInGeometry(true);
    // The array made by toUtf8() lives until the end of the full expression, so the pointer is
    // good for the length of the call.
    ASSERT_EQ(saved.document->Save(file.toUtf8().constData()), CIO_OK);

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    // Counts the <extra> elements that are direct children of any list kind this mesh can produce;
    // "triangles" is among them because cloth is written that way.
    const QString inLists = "count(//*[local-name()='polylist' or local-name()='triangles' or local-name()='polygons' or "
                            "local-name()='lines']/*[local-name()='extra'])";
    EXPECT_EQ(OxColladaTools::xpath(file, inLists).output.trimmed(), "0");
    const OxColladaTools::Result sets = OxColladaTools::xpath(
        file, "//*[local-name()='geometry']/*[local-name()='extra']/*[local-name()='technique']/*[local-name()='face_sets']");
    // Away from its list, a face set has to say whose it is: polygons="0" is the index of skin
    // among the polygon lists. Cloth is list 1 and has no groups.
    EXPECT_TRUE(sets.output.contains("<face_sets polygons=\"0\">")) << sets.output.toStdString();
    EXPECT_TRUE(sets.output.contains("set_name=\"arm\"> 0 1</face_set>")) << sets.output.toStdString();
    // Without assimp on the machine this part is skipped and the rest of the test still counts.
    if (OxColladaTools::hasAssimp()) {
        const OxColladaTools::Result assimp = OxColladaTools::assimpRawInfo(file);
        EXPECT_TRUE(assimp.ok()) << assimp.output.toStdString();
    }

    ListsFileDocument loaded;
    ASSERT_EQ(loaded.document->Load(file.toUtf8().constData()), CIO_OK);
    ICioGeometry* reread = loaded.document->FindGeometry("body");
    ASSERT_NE(reread, nullptr);
    EXPECT_TRUE(saved.document->FindGeometry("body")->IsEqual(reread));
    EXPECT_EQ(reread->GetPolygons(0)->GetFacetGroupList()->GetCount(), 2);

    // The switch was set on the first document and not on this one, so the second save shows that
    // loading such a file does not turn it on.
    const QString again = QDir(folder.path()).filePath("again.dae");
    ASSERT_EQ(loaded.document->Save(again.toUtf8().constData()), CIO_OK);
    EXPECT_EQ(OxColladaTools::xpath(again, "count(//*[local-name()='geometry']/*[local-name()='extra'])").output.trimmed(), "0");
    // Skin mixes a triangle and a quad, so it is a <polylist>; the double slash finds its face
    // sets at any depth inside the list's extra.
    EXPECT_EQ(OxColladaTools::xpath(again, "count(//*[local-name()='polylist']//*[local-name()='face_sets'])").output.trimmed(),
              "1");
}

// The geometry's face sets go to the list they name; a list's own groups win,
// and a name that is no list of polygons is passed over.
TEST(CioPrimitiveListsFile, TheGeometrysFaceSetsReachTheListTheyName)
{
    ListsFileDocument loaded;
    ASSERT_EQ(loaded.document->Load(CIO_SEED_FOLDER "/geometry-face-sets.dae"), CIO_OK) << loaded.document->GetLastError();
    ICioGeometry* geometry = loaded.document->FindGeometry("g");
    ASSERT_NE(geometry, nullptr);
    // The lambda below indexes the lists without a check, and it is called for 0, 1 and 2.
    ASSERT_EQ(geometry->GetPolygonsCount(), 3);
    const auto names = [geometry](int list) {
        std::vector<std::string> found;
        ICioFacetGroupList* groups = geometry->GetPolygons(list)->GetFacetGroupList();
        // A null group list and an empty one both give an empty vector, so the checks below do not
        // tell them apart.
        for (int i = 0; groups && i < groups->GetCount(); ++i)
            found.push_back(groups->GetFacetGroup(i)->GetName());
        return found;
    };
    EXPECT_EQ(names(0), std::vector<std::string>({"first"}));
    // List 1 has a group of its own, so nothing from the geometry's extra is added to it or
    // replaces it.
    EXPECT_EQ(names(1), std::vector<std::string>({"own"}));
    EXPECT_EQ(names(2), std::vector<std::string>());
}
