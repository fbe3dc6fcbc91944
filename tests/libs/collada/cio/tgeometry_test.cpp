// A document's geometries: their sources named after the id, their sets,
// binding to loaded kit geometries, comparison, and the round trip through a file.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "ciocountinggeometryparts.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrysource.h"
#include "fcdgeometryspline.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "icio.h"
#include "tdocument.h"
#include "tgeometry.h"

namespace {

// A recognisable non-null address that must not be dereferenced. It shows that a refused call left
// the out slot as it was, which a null start value could not tell from a slot that was cleared.
ICioPolygons* const kGeometryUntouchedPolygons = reinterpret_cast<ICioPolygons*>(0x1234);

// An open document and its parts maker, released at the end of the scope.
struct GeometryTestDocument {
    GeometryTestDocument() { EXPECT_EQ(document->NewDocument(nullptr), CIO_OK); }
    ~GeometryTestDocument() { document->Release(); }
    // The destructor releases the document, so a copy would release it a second time.
    GeometryTestDocument(const GeometryTestDocument&) = delete;
    GeometryTestDocument& operator=(const GeometryTestDocument&) = delete;

    // The returned pointer is borrowed: the local smart pointer gives up its reference on return,
    // and the geometry lives on through the document. Don't release it or use it after the
    // document has gone.
    ICioGeometry* create(const char* id)
    {
        CioSmartPtr<ICioGeometry> geometry;
        EXPECT_EQ(document->CreateGeometry(id, geometry.Slot()), CIO_OK);
        return geometry.Get(); // the document keeps its own reference
    }
    FCDocument* kit() const { return static_cast<FCDocument*>(document->GetNativeObject()); }

    // Declared before document so that it is built first. It is also still alive when the
    // destructor's body releases the document, because members are destroyed after that body.
    CioCountingGeometryParts parts;
    ICioDocument* document = CioCreateDocument();
};

std::string geometryTestSourceName(ICioSource* source)
{
    // A missing source becomes a readable text, because building a std::string from a null pointer
    // is undefined.
    return source ? source->GetName() : "(none)";
}

} // namespace

TEST(CioGeometry, SourcesAreNamedAfterTheIdTheKitKeptUnique)
{
    GeometryTestDocument doc;
    ICioGeometry* first = doc.create("body");
    ICioGeometry* second = doc.create("body");
    ASSERT_STREQ(first->GetId(), "body");
    // Ids are unique within a document, so the second "body" gets another id from the kit. Source
    // names must follow the id reported afterwards, not the one asked for; otherwise both
    // geometries would have a "body-positions".
    ASSERT_STRNE(second->GetId(), "body");
    for (ICioGeometry* geometry : {first, second}) {
        const std::string id = geometry->GetId();
        SCOPED_TRACE(id);
        EXPECT_EQ(geometryTestSourceName(geometry->GetPositions()), id + "-positions");
        EXPECT_EQ(geometryTestSourceName(geometry->GetNormals()), id + "-normals");
        EXPECT_EQ(geometryTestSourceName(geometry->GetUVs()), id + "-uvs");
    }
    // Both are found again by the id each reports.
    EXPECT_EQ(doc.document->FindGeometry("body"), first);
    EXPECT_EQ(doc.document->FindGeometry(second->GetId()), second);
    EXPECT_EQ(doc.document->GetGeometryCount(), 2);
}

TEST(CioGeometry, TheFirstSetMakesAllThreeSourcesAndLaterSetsNone)
{
    GeometryTestDocument doc;
    ICioGeometry* geometry = doc.create("mesh");
    CioSmartPtr<ICioPolygons> polygons;
    ASSERT_EQ(geometry->CreatePolygons(polygons.Slot()), CIO_OK);
    // The first set brings positions, normals and UVs into being, even though no values have been
    // given yet. The count staying at 3 further down shows that the second set reuses them.
    EXPECT_EQ(doc.parts.sourcesMade, 3);
    ASSERT_NE(polygons.Get(), nullptr);
    EXPECT_NE(polygons->GetNativeObject(), nullptr);
    EXPECT_EQ(polygons->GetGeometry(), geometry);

    // The out slot's old set is released, the new one handed out.
    ICioPolygons* first = polygons.Get();
    // The slot still holds the first set here. Replacing it drops just the slot's reference; the
    // geometry's own list keeps that set alive, which is why first can still be compared below.
    ASSERT_EQ(geometry->CreatePolygons(polygons.Slot()), CIO_OK);
    EXPECT_NE(polygons.Get(), first);
    EXPECT_EQ(doc.parts.sourcesMade, 3);
    EXPECT_EQ(geometry->GetPolygonsCount(), 2);
    EXPECT_EQ(geometry->GetPolygons(0), first);
    EXPECT_EQ(geometry->GetPolygons(2), nullptr);
    EXPECT_EQ(geometry->GetPolygons(-1), nullptr);

    CioSmartPtr<ICioLines> lines;
    CioSmartPtr<ICioLineStrips> lineStrips;
    CioSmartPtr<ICioTriFans> fans;
    CioSmartPtr<ICioTriStrips> strips;
    EXPECT_EQ(geometry->CreateLines(lines.Slot()), CIO_OK);
    EXPECT_EQ(geometry->CreateLineStrips(lineStrips.Slot()), CIO_OK);
    EXPECT_EQ(geometry->CreateTriFans(fans.Slot()), CIO_OK);
    EXPECT_EQ(geometry->CreateTriStrips(strips.Slot()), CIO_OK);
    // Each kind of set has its own list and its own numbering, so all four of these are at index 0
    // although two polygon sets were made before them.
    EXPECT_EQ(geometry->GetLines(0), lines.Get());
    EXPECT_EQ(geometry->GetLineStrips(0), lineStrips.Get());
    EXPECT_EQ(geometry->GetTriFans(0), fans.Get());
    EXPECT_EQ(geometry->GetTriStrips(0), strips.Get());
    EXPECT_EQ(geometry->GetTriStrips(1), nullptr);
}

TEST(CioGeometry, AnUnboundGeometryMakesNothing)
{
    GeometryTestDocument doc;
    // Without a document there is no kit geometry behind the wrapper, so creation fails and the
    // getters below answer null or zero instead of reaching into a kit object.
    CioSmartPtr<ICioGeometry> unbound = new TGeometry("loose", nullptr);
    EXPECT_EQ(unbound->Create(), CIO_E_FAILED);
    ICioPolygons* polygons = kGeometryUntouchedPolygons;
    EXPECT_EQ(unbound->CreatePolygons(&polygons), CIO_E_NO_DOCUMENT);
    EXPECT_EQ(polygons, kGeometryUntouchedPolygons);
    ICioLines* lines = nullptr;
    EXPECT_EQ(unbound->CreateLines(&lines), CIO_E_NO_DOCUMENT);
    EXPECT_EQ(lines, nullptr);
    EXPECT_EQ(doc.parts.sourcesMade, 0);
    EXPECT_EQ(unbound->GetNativeObject(), nullptr);
    EXPECT_EQ(unbound->GetId(), nullptr);
    EXPECT_EQ(unbound->GetName(), nullptr);
    EXPECT_EQ(unbound->SetName("name"), CIO_E_WRONG_STATE);
    EXPECT_EQ(unbound->GetPositions(), nullptr);
    EXPECT_EQ(unbound->GetNormals(), nullptr);
    EXPECT_EQ(unbound->GetUVs(), nullptr);
    EXPECT_EQ(unbound->GetPolygonsCount(), 0);
    // Without ids to compare, an unbound geometry equals nothing, itself included.
    EXPECT_FALSE(unbound->IsEqual(unbound));
    // This call also puts "bound" into the document, and the next line finds it there as geometry
    // 0 to try the comparison the other way round. The two lines must keep their order.
    EXPECT_FALSE(unbound->IsEqual(doc.create("bound")));
    EXPECT_FALSE(doc.document->GetGeometry(0)->IsEqual(unbound));
    EXPECT_EQ(unbound->Attach(nullptr), CIO_E_FAILED);
    // The asset is a real kit object but not a geometry, so the refusal has to come from its type
    // and not from a null check.
    EXPECT_EQ(unbound->Attach(doc.kit()->GetAsset()), CIO_E_FAILED);
}

TEST(CioGeometry, NamesAndQueriesOfABoundGeometry)
{
    GeometryTestDocument doc;
    ICioGeometry* geometry = doc.create("named");
    // A bound geometry without a name gives an empty string, whereas an unbound one gives null.
    EXPECT_STREQ(geometry->GetName(), "");
    EXPECT_EQ(geometry->SetName("Left arm"), CIO_OK);
    EXPECT_STREQ(geometry->GetName(), "Left_arm"); // the kit cleans names
    EXPECT_EQ(geometry->GetDocument(), doc.document);
    void* part = nullptr;
    EXPECT_EQ(geometry->QueryInterface("ICioGeometry", &part), static_cast<ICioGeometry*>(geometry));
    EXPECT_NE(geometry->QueryInterface("ICioDom", &part), nullptr);
    // Interface names are matched whole; a longer name that merely starts with a known one gets
    // null.
    EXPECT_EQ(geometry->QueryInterface("ICioGeometryX", &part), nullptr);
}

TEST(CioGeometry, AttachFindsSourcesBySemanticThenByIdAndSkipsPoints)
{
    GeometryTestDocument doc;
    FCDGeometry* kitGeometry = doc.kit()->GetGeometryLibrary()->AddEntity();
    kitGeometry->SetDaeId("loaded");
    FCDGeometryMesh* mesh = kitGeometry->CreateMesh();
    FCDGeometrySource* positions = mesh->AddVertexSource(FUDaeGeometryInput::POSITION);
    positions->SetDaeId("loaded-positions-array");
    // Neither source carries its semantic; the id tells what they are.
    FCDGeometrySource* both = mesh->AddSource(FUDaeGeometryInput::GEOTANGENT);
    // This id holds both words, "uvs" and "normals". The source must end up as the UVs, leaving
    // the normals to the source whose id mentions normals alone.
    both->SetDaeId("odd-uvs-normals");
    FCDGeometrySource* normals = mesh->AddSource(FUDaeGeometryInput::GEOBINORMAL);
    normals->SetDaeId("loaded-normals-array");
    // Five kit sets, numbered 0 to 4. The POINTS set at 1 goes into no list, so the polygon sets
    // at 0 and 3 become wrapper indices 0 and 1. Wrapper and kit indices therefore differ, as the
    // last check shows.
    for (auto type : {FCDGeometryPolygons::POLYGONS, FCDGeometryPolygons::POINTS, FCDGeometryPolygons::LINES,
                      FCDGeometryPolygons::POLYGONS, FCDGeometryPolygons::TRIANGLE_STRIPS})
        mesh->AddPolygons()->SetPrimitiveType(type);

    CioSmartPtr<ICioGeometry> geometry = new TGeometry("loaded", static_cast<TDocument*>(doc.document));
    ASSERT_EQ(geometry->Attach(kitGeometry), CIO_OK);
    ASSERT_NE(geometry->GetPositions(), nullptr);
    EXPECT_EQ(geometry->GetPositions()->GetNativeObject(), positions);
    ASSERT_NE(geometry->GetUVs(), nullptr);
    EXPECT_EQ(geometry->GetUVs()->GetNativeObject(), both);
    ASSERT_NE(geometry->GetNormals(), nullptr);
    EXPECT_EQ(geometry->GetNormals()->GetNativeObject(), normals);
    // The document hands out one wrapper per kit source.
    EXPECT_EQ(doc.document->GetFloat3Source(positions, mesh), geometry->GetPositions());
    // Asking the document for the positions again gave back the existing wrapper; a fourth one
    // made here would be a second owner of the same kit data.
    EXPECT_EQ(doc.parts.sourcesMade, 3);

    EXPECT_EQ(geometry->GetPolygonsCount(), 2);
    EXPECT_EQ(geometry->GetLinesCount(), 1);
    EXPECT_EQ(geometry->GetTriStripsCount(), 1);
    EXPECT_EQ(geometry->GetLineStripsCount(), 0);
    EXPECT_EQ(geometry->GetTriFansCount(), 0);
    EXPECT_EQ(geometry->GetPolygons(1)->GetNativeObject(), mesh->GetPolygons(3));
}

TEST(CioGeometry, AGeometryWithoutMeshStaysBoundWithoutSourcesOrSets)
{
    GeometryTestDocument doc;
    FCDGeometry* kitGeometry = doc.kit()->GetGeometryLibrary()->AddEntity();
    kitGeometry->SetDaeId("curve");
    // A spline takes the place of a mesh, so there is nothing to hold sources or sets. Attach
    // still succeeds, because the id and the kit object are usable without a mesh.
    kitGeometry->CreateSpline();
    CioSmartPtr<ICioGeometry> geometry = new TGeometry("curve", static_cast<TDocument*>(doc.document));
    ASSERT_EQ(geometry->Attach(kitGeometry), CIO_OK);
    EXPECT_EQ(geometry->GetNativeObject(), kitGeometry);
    EXPECT_STREQ(geometry->GetId(), "curve");
    EXPECT_EQ(geometry->GetPositions(), nullptr);
    EXPECT_EQ(geometry->GetNormals(), nullptr);
    EXPECT_EQ(geometry->GetUVs(), nullptr);
    EXPECT_EQ(doc.parts.sourcesMade, 0);
    // A set asked for anyway is handed out unbound and listed.
    CioSmartPtr<ICioTriFans> fans;
    // Success here does not mean that a kit set exists: the object is listed, but its native
    // object is null, so callers have to check that before using it.
    EXPECT_EQ(geometry->CreateTriFans(fans.Slot()), CIO_OK);
    ASSERT_NE(fans.Get(), nullptr);
    EXPECT_EQ(fans->GetNativeObject(), nullptr);
    EXPECT_EQ(geometry->GetTriFansCount(), 1);
}

TEST(CioGeometry, EqualityNeedsTheIdSourcesAndTheSameSetsOfEachKind)
{
    // Two documents are needed, because within one the second "body" would be given a different id
    // and could not be equal.
    GeometryTestDocument left;
    GeometryTestDocument right;
    ICioGeometry* a = left.create("body");
    ICioGeometry* b = right.create("body");
    CioSmartPtr<ICioPolygons> polygons;
    a->CreatePolygons(polygons.Slot());
    // Reusing the slot lets go of the set from a, which stays listed in its geometry. Both
    // geometries now have one polygon set and three empty sources.
    b->CreatePolygons(polygons.Slot());
    EXPECT_TRUE(a->IsEqual(b));
    EXPECT_FALSE(a->IsEqual(nullptr));
    EXPECT_FALSE(a->IsEqual(left.document));

    const float corner[] = {1.0f, 2.0f, 3.0f};
    // Changing one side breaks the equality and the same change on the other side restores it, so
    // the values are compared and not just the presence of the sources.
    b->GetPositions()->SetData(1, corner);
    EXPECT_FALSE(a->IsEqual(b));
    a->GetPositions()->SetData(1, corner);
    EXPECT_TRUE(a->IsEqual(b));

    CioSmartPtr<ICioTriStrips> strips;
    // From here b has one set more than a. The sources still match, so the difference in sets
    // alone must decide.
    b->CreateTriStrips(strips.Slot());
    EXPECT_FALSE(a->IsEqual(b));
    EXPECT_FALSE(a->IsEqual(right.create("other")));
}

TEST(CioGeometry, SavedGeometriesAreWrappedAndIndexedWhenLoaded)
{
    // The folder and the file saved in it are removed when this object goes out of scope, so it
    // has to outlive both the save and the load.
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("geometry.dae").toStdString();
    GeometryTestDocument saved;
    ICioGeometry* body = saved.create("body");
    ICioGeometry* head = saved.create("head");
    CioSmartPtr<ICioPolygons> polygons;
    ASSERT_EQ(body->CreatePolygons(polygons.Slot()), CIO_OK);
    polygons->SetMaterial("skin");
    // Six floats are two positions for the body; the head takes just the first of them. The two
    // geometries thus differ in content as well as in id.
    const float xyz[] = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    const float uv[] = {0.25f, 0.5f, 0.75f, 1.0f};
    body->GetPositions()->SetData(2, xyz);
    body->GetNormals()->SetData(2, xyz);
    body->GetUVs()->SetData(2, uv);
    head->GetPositions()->SetData(1, xyz);
    ASSERT_EQ(saved.document->Save(path.c_str()), CIO_OK);

    // Loading into a second document keeps the saved one intact for comparison, and its lookup by
    // id can only know what the load itself entered.
    GeometryTestDocument loaded;
    ASSERT_EQ(loaded.document->Load(path.c_str()), CIO_OK);
    ASSERT_EQ(loaded.document->GetGeometryCount(), 2);
    ICioGeometry* loadedBody = loaded.document->FindGeometry("body");
    ASSERT_NE(loadedBody, nullptr);
    EXPECT_EQ(loaded.document->FindGeometry("head"), loaded.document->GetGeometry(1));
    EXPECT_EQ(loadedBody->GetPositions()->GetCount(), 2);
    EXPECT_EQ(loadedBody->GetUVs()->GetCount(), 2);
    // Equality is asked from both sides, so a comparison that checks merely what its own side
    // holds would be caught.
    EXPECT_TRUE(body->IsEqual(loadedBody));
    EXPECT_TRUE(loadedBody->IsEqual(body));
}
