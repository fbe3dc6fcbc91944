/*
 * Builds one geometry of each kind with small helper functions, writes them as COLLADA and checks
 * that the file reads back equal, is valid and means the same to pycollada and Assimp. AddSquare
 * makes the vertex data and AddSet puts primitives over it, so the two agree on the order of the
 * sources. The Add functions for whole groups append geometries in a fixed order that some tests
 * rely on when they fetch one by index. ExpectReadBackEqual imports a written file and checks both
 * the log and the content.
 */
#include "faswgeometry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrynurbssurface.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrypsurface.h"
#include "fcdgeometrysource.h"
#include "fcdgeometryspline.h"
#include "fcdocument.h"
#include "fcdspline.h"
#include "oxcolladacompare.h"
#include "oxcolladatools.h"

namespace {

using Set = FCDGeometryPolygons;
using Interpolation = FUDaeInterpolation;

// The id is also the start of the ids of sources and vertices in the file, so it must be unique
// within a document.
FCDGeometry* AddGeometry(FCDocument& document, const std::string& id)
{
    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
    geometry->SetDaeId(id);
    geometry->SetName(id);
    return geometry;
}

// A mesh of a unit square's four corners, two normals and four texture
// coordinates, whose source ids start with the prefix (else the geometry's id).
FCDGeometryMesh* AddSquare(FCDGeometry* geometry, std::string prefix = std::string(), size_t level = 0)
{
    // Source ids must be unique in the whole file. Several levels of one geometry would share its
    // id, so they have to pass a prefix each.
    if (prefix.empty())
        prefix = geometry->GetDaeId();
    FCDGeometryMesh* mesh = geometry->CreateMesh(level);
    // The order of the three sources is relied on: AddSet fetches the normals as source 1 and the
    // texture coordinates as source 2.
    FCDGeometrySource* positions = mesh->AddVertexSource(FUDaeGeometryInput::POSITION);
    positions->SetDaeId(prefix + "-positions");
    positions->SetName("positions");
    // Third and fourth corner have heights of 0.5 and -0.25, so the four do not lie in one plane.
    // The pycollada check below repeats these twelve numbers and must change with them.
    positions->SetData({0, 0, 0, 1, 0, 0, 1, 1, 0.5f, 0, 1, -0.25f}, 3);
    FCDGeometrySource* normals = mesh->AddSource(FUDaeGeometryInput::NORMAL);
    normals->SetDaeId(prefix + "-normals");
    // Both have length 1: for the second, 0.36 + 0.64 = 1.
    normals->SetData({0, 0, 1, 0, 0.6f, 0.8f}, 3);
    FCDGeometrySource* uvs = mesh->AddSource(FUDaeGeometryInput::TEXCOORD);
    uvs->SetDaeId(prefix + "-uvs");
    uvs->SetData({0, 0, 1, 0, 1, 1, 0, 1}, 2);
    return mesh;
}

// A set of the type over the square: positions at offset 0, normals at 1
// and, when given, texture coordinates of set 0 at offset 2.
Set* AddSet(FCDGeometryMesh* mesh, Set::PrimitiveType type, std::vector<uint32_t> faces, std::vector<uint32_t> positions,
            bool withNormalsAndUvs = true, std::vector<uint32_t> holes = {})
{
    Set* set = mesh->AddPolygons();
    set->SetPrimitiveType(type);
    set->SetMaterialSemantic("skin");
    // Each entry is the number of indices one face takes from the list, so the entries must add up
    // to its length: {3, 4} needs seven positions.
    set->GetFaceVertexCounts() = faces;
    // Names the entries of the face counts that are holes in the face before them, not vertices.
    set->SetHoleFaces(holes);
    // A new set already has an input for the vertex source, so the mesh must have that source
    // before the set is added.
    set->GetInput(0)->SetIndices(positions);
    if (withNormalsAndUvs) {
        // The square has two normals, so the indices alternate: five corners get 0, 1, 0, 1, 0.
        std::vector<uint32_t> normals(positions.size());
        for (size_t i = 0; i < normals.size(); ++i)
            normals[i] = uint32_t(i % 2);
        set->AddInput(mesh->GetSource(1), 1)->SetIndices(normals);
        FCDGeometryPolygonsInput* uvs = set->AddInput(mesh->GetSource(2), 2);
        uvs->SetSet(0);
        // There are as many texture coordinates as corners, so the position indices can be used
        // again.
        uvs->SetIndices(positions);
    }
    return set;
}

// Triangles only, and triangles with one quad: what every reader takes.
void AddTrianglesAndQuad(FCDocument& document)
{
    AddSet(AddSquare(AddGeometry(document, "triangles")), Set::POLYGONS, {3, 3}, {0, 1, 2, 0, 2, 3});
    AddSet(AddSquare(AddGeometry(document, "quad")), Set::POLYGONS, {3, 4}, {0, 1, 2, 0, 1, 2, 3});
}

void AddHolesAndLines(FCDocument& document)
{
    // The counts are a quad, a hole in it (entry 1) and a triangle of its own: 4 + 3 + 3 uses all
    // ten indices. The triangle 1, 2, 3 is what pycollada is expected to report.
    AddSet(AddSquare(AddGeometry(document, "holed")), Set::POLYGONS, {4, 3, 3}, {0, 1, 2, 3, 0, 1, 2, 1, 2, 3}, true, {1});
    // One entry of four indices makes two separate lines, 0-1 and 2-3, which pycollada counts as
    // 2.
    AddSet(AddSquare(AddGeometry(document, "lines")), Set::LINES, {4}, {0, 1, 2, 3});
    // Here the entries do part the primitives: one strip through 0, 1, 2 and another through 2, 3.
    AddSet(AddSquare(AddGeometry(document, "linestrips")), Set::LINE_STRIPS, {3, 2}, {0, 1, 2, 2, 3});
    AddSet(AddSquare(AddGeometry(document, "fans")), Set::TRIANGLE_FANS, {4}, {0, 1, 2, 3});
    // A strip of n vertices makes n - 2 triangles, so these two hold two and one.
    AddSet(AddSquare(AddGeometry(document, "strips")), Set::TRIANGLE_STRIPS, {4, 3}, {0, 1, 2, 3, 1, 2, 3});
}

// Points are the kit's own kind, outside the schema.
void AddPoints(FCDocument& document)
{
    AddSet(AddSquare(AddGeometry(document, "points")), Set::POINTS, {1, 1}, {0, 3});
}

void AddLevelsAndConvexMesh(FCDocument& document)
{
    FCDGeometry* levels = AddGeometry(document, "levels");
    for (size_t level = 0; level < 3; ++level)
        AddSet(AddSquare(levels, "level" + std::to_string(level), level), Set::POLYGONS, {3}, {0, 1, 2});
    // Read back, the hull is made from the geometry it names, as here.
    FCDGeometryMesh* hull = AddGeometry(document, "hull")->CreateMesh();
    // Added after the hull that refers to it, so a reader meets the name "box" before the geometry
    // itself.
    FCDGeometryMesh* box = AddGeometry(document, "box")->CreateMesh();
    std::vector<float> corners;
    // The three low bits of the number are x, y and z, which gives each corner of the unit cube
    // once: 5 is binary 101 and becomes (1, 0, 1).
    for (int corner = 0; corner < 8; ++corner)
        corners.insert(corners.end(), {float(corner & 1), float((corner >> 1) & 1), float((corner >> 2) & 1)});
    FCDGeometrySource* boxPositions = box->AddVertexSource(FUDaeGeometryInput::POSITION);
    boxPositions->SetDaeId("box-positions");
    boxPositions->SetData(corners, 3);
    hull->SetConvexHullOf("box");
    hull->SetConvex(true);
    // Copies the box as it is now, so the positions of the box must be set before this line.
    hull->CopyFrom(*box);
    hull->SetConvexify(true);
    hull->Recalculate();
}

// One spline per geometry, as the schema has it: linear and closed, Bezier
// with a linear end, and NURBS after a linear start.
void AddSplines(FCDocument& document)
{
    FCDSpline* linear = AddGeometry(document, "linear")->CreateSpline()->AddSpline();
    linear->SetClosed(true);
    for (int i = 0; i < 3; ++i)
        linear->AddControlVertex(Interpolation::LINEAR, {float(i), 0, 0});
    FCDSpline* bezier = AddGeometry(document, "bezier")->CreateSpline()->AddSpline();
    for (int i = 0; i < 2; ++i) {
        FCDSpline::ControlVertex& vertex = bezier->AddControlVertex(Interpolation::BEZIER, {0, float(i), 0});
        // The tangents differ in x and z, so a writer or reader that swapped in and out would not
        // compare equal.
        vertex.inTangent = {-1, float(i), 0.5f};
        vertex.outTangent = {1, float(i), -0.5f};
    }
    bezier->AddControlVertex(Interpolation::LINEAR, {0, 2, 0});
    FCDSpline* nurbs = AddGeometry(document, "nurbs")->CreateSpline()->AddSpline();
    nurbs->AddControlVertex(Interpolation::LINEAR, {-1, 0, 0});
    for (int i = 0; i < 4; ++i)
        nurbs->AddControlVertex(Interpolation::NURBS, {float(i), float(i * i), 0}).weight = 0.5f + float(i);
    // A NURBS run needs as many knots as control vertices plus degree plus one: 4 + 3 + 1 = 8. The
    // linear vertex at the start does not count.
    nurbs->SetDegrees({3});
    nurbs->SetKnots({0, 0, 0, 0, 1, 1, 1, 1});
}

void AddSurface(FCDocument& document)
{
    FCDGeometryNURBSSurface* surface = AddGeometry(document, "patch")->CreatePSurface()->AddSurface();
    surface->SetName("patch0");
    surface->SetMaterial("cloth");
    surface->SetDegrees(1, 1);
    surface->SetClosed(true, false);
    surface->SetFlipNormals(true);
    // Two by two control vertices: with degree 1, four knots in a direction leave 4 - 1 - 1 = 2
    // vertices, so there must be four vertices and four weights.
    surface->GetControlVertices() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
    surface->GetWeights() = {1, 1, 1, 2};
    surface->GetUKnots() = {0, 0, 1, 1};
    surface->GetVKnots() = {0, 0, 1, 1};
    // A trim curve belongs to a group, and AddTrimGroup returns the index that AddTrim needs.
    FCDSpline* trim = surface->AddTrim(surface->AddTrimGroup());
    trim->SetClosed(true);
    for (int i = 0; i < 3; ++i)
        trim->AddControlVertex(Interpolation::LINEAR, {0.25f * float(i), 0.5f, 0});
    // This is a surface nested in the patch, with its own material, degrees and knots, so the
    // round trip also covers that nesting.
    FCDGeometryNURBSSurface* texture = surface->GetOrCreateTextureSurface();
    texture->SetMaterial("uv");
    texture->SetDegrees(1, 1);
    texture->GetControlVertices() = {{0, 0, 0}, {1, 0, 0}};
    texture->GetWeights() = {1, 1};
    texture->GetUKnots() = {0, 1};
    texture->GetVKnots() = {0, 0, 1, 1};
}

class FASWGeometryTest : public ::testing::Test {
protected:
    // Returns the path even when the export fails, with the failure recorded, so a caller that
    // goes on to open the file fails there too.
    QString Write(FCDocument& document, const char* name)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(archive.ExportFile(path.toStdString().c_str(), &document));
        return path;
    }
    // A failed import ends only this helper, not the test that called it.
    void ExpectReadBackEqual(FCDocument& written, const QString& path)
    {
        FCDocument read;
        // Clears what the export or an earlier import reported, so the entries checked below come
        // from this import alone.
        log.Clear();
        ASSERT_TRUE(archive.ImportFile(path.toStdString().c_str(), &read));
        // Exactly this one entry is allowed; any further message from the reader fails the test
        // even if the content is equal.
        EXPECT_EQ(log.Entries(), (std::vector<FASReportLog::Entry>{{0, 199, 0}}));
        EXPECT_EQ(OxColladaCompare().compare(written, read), std::vector<std::string>());
    }

    FArchiveSAX archive;
    QTemporaryDir folder;
    FASReportLog log;
};

TEST_F(FASWGeometryTest, EveryKindIsWrittenAndReadBackEqual)
{
    FCDocument written;
    AddTrianglesAndQuad(written);
    AddHolesAndLines(written);
    AddPoints(written);
    AddLevelsAndConvexMesh(written);
    AddSplines(written);
    // Must stay the last group: it adds a single geometry, so the second from the end is "nurbs",
    // the spline container that the next step extends.
    AddSurface(written);
    // A container may hold several splines.
    written.GetGeometryLibrary()->GetEntity(written.GetGeometryLibrary()->GetEntityCount() - 2)->GetSpline()->AddSpline();
    const QString path = Write(written, "kinds.dae");
    ExpectReadBackEqual(written, path);
    EXPECT_TRUE(log.assertions.empty());
}

// Leaves out the points and the NURBS surface, so that the file can be held against the schema and
// given to other readers.
TEST_F(FASWGeometryTest, StandardKindsAreValidAndReadByOthers)
{
    FCDocument written;
    AddTrianglesAndQuad(written);
    AddHolesAndLines(written);
    AddLevelsAndConvexMesh(written);
    AddSplines(written);
    const QString path = Write(written, "standard.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QJsonObject read = OxColladaTools::pyColladaGeometry(path);
    ASSERT_FALSE(read.contains("probe_failure")) << read.value("probe_failure").toString().toStdString();
    // Sorted by id so that the cases do not depend on pycollada's order. An unknown id gives an
    // empty object, which then fails the check for one primitive.
    std::map<QString, QJsonObject> geometries;
    for (const QJsonValue& geometry : read.value("geometries").toArray())
        geometries[geometry.toObject().value("id").toString()] = geometry.toObject();
    struct Case {
        const char* id;
        const char* kind;
        int count;
        std::vector<int> vertexIndices;
    };
    const std::vector<Case> cases = {
        {"triangles", "TriangleSet", 2, {0, 1, 2, 0, 2, 3}},
        {"quad", "Polylist", 2, {0, 1, 2, 0, 1, 2, 3}},
        {"holed", "Polygons", 1, {1, 2, 3}}, // pycollada skips "ph"
        {"lines", "LineSet", 2, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        const QJsonObject geometry = geometries[c.id];
        const QJsonArray primitives = geometry.value("primitives").toArray();
        ASSERT_EQ(primitives.size(), 1) << c.id;
        const QJsonObject primitive = primitives.at(0).toObject();
        EXPECT_EQ(primitive.value("kind").toString().toStdString(), c.kind) << c.id;
        EXPECT_EQ(primitive.value("count").toInt(), c.count) << c.id;
        std::vector<int> indices;
        for (const QJsonValue& index : primitive.value("vertex_index").toArray())
            indices.push_back(index.toInt());
        EXPECT_EQ(indices, c.vertexIndices) << c.id;
        const QJsonArray positions = geometry.value("sources").toObject().value(QString(c.id) + "-positions").toArray();
        // The numbers can be compared exactly because 0.5 and -0.25 have exact binary forms.
        EXPECT_EQ(positions, (QJsonArray{0, 0, 0, 1, 0, 0, 1, 1, 0.5, 0, 1, -0.25})) << c.id;
    }

    // Assimp reads the meshes once a scene instances them; it refuses holes.
    FCDocument sceneDocument;
    AddTrianglesAndQuad(sceneDocument);
    QFile file(Write(sceneDocument, "meshes.dae"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // The scene is put in just before the closing tag of the root, which occurs once, and goes
    // into a second file. It instances both meshes, so both count in Assimp's totals.
    text.replace("</COLLADA>", "<library_visual_scenes><visual_scene id=\"scene\"><node id=\"n\">"
                               "<instance_geometry url=\"#triangles\"/><instance_geometry url=\"#quad\"/></node>"
                               "</visual_scene></library_visual_scenes>"
                               "<scene><instance_visual_scene url=\"#scene\"/></scene></COLLADA>");
    const QString scenePath = folder.filePath("scene.dae");
    QFile scene(scenePath);
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.write(text);
    // Closing flushes the data, and Assimp opens the file by its path right after, so this must
    // come first.
    scene.close();
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(scenePath);
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    // It triangulates (the quad makes two) and joins equal corners (four per square).
    EXPECT_TRUE(info.output.contains(QRegularExpression("Faces:\\s+5\\b"))) << info.output.toStdString();
    // Two squares of four corners give 8, and the faces are 2 triangles plus 1 triangle and a quad
    // cut in two, so 5. The word boundary keeps a number such as 80 from matching.
    EXPECT_TRUE(info.output.contains(QRegularExpression("Vertices:\\s+8\\b"))) << info.output.toStdString();
}

TEST_F(FASWGeometryTest, LevelsOfDetailGetIdsOfTheirOwn)
{
    FCDocument written;
    AddLevelsAndConvexMesh(written);
    AddSplines(written);
    // The index follows from the order of adding: levels 0, hull 1, box 2, linear 3. A geometry
    // added earlier shifts it.
    FCDGeometry* linear = written.GetGeometryLibrary()->GetEntity(3);
    // The level has to be inserted before a spline can be created on it.
    linear->InsertLevel(1);
    FCDGeometrySpline* levelSplines = linear->CreateSpline(1);
    levelSplines->AddSpline()->AddControlVertex(Interpolation::LINEAR, {});
    const QString path = Write(written, "levels.dae");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The first level keeps the plain id and later ones get "-lod" and their number. A count of
    // exactly 1 shows both that the id is there and that no other level repeats it.
    for (const char* id :
         {"levels-vertices", "levels-lod1-vertices", "levels-lod2-vertices", "linear-cvs-0", "linear-lod1-cvs-0"})
        EXPECT_EQ(text.count(QString("id=\"%1\"").arg(id)), 1) << id;
    // Only "levels" and "linear" have more than one level, so there are two of these extras.
    EXPECT_EQ(text.count("<extra type=\"LODs\">"), 2);
    EXPECT_FALSE(text.contains("level="));
    // The hull is written as a reference alone, without vertices of its own, so the reader has to
    // rebuild it from the box.
    EXPECT_TRUE(text.contains("<convex_mesh convex_hull_of=\"#box\"/>"));
    ExpectReadBackEqual(written, path);
}

TEST_F(FASWGeometryTest, OffsetsWithoutOwnersSetNumbersAndPlainConvexMeshes)
{
    FCDocument written;
    FCDGeometryMesh* mesh = AddSquare(AddGeometry(written, "gap"));
    mesh->SetConvex(true); // without a hull to be made of: a plain mesh
    Set* set = mesh->AddPolygons();
    set->GetFaceVertexCounts() = {3};
    set->GetInput(0)->SetIndices({0, 1, 2});
    // The set number cannot stay on the VERTEX input, which is expected without one; it moves to
    // an extra inside the vertices element, on the POSITION input.
    set->GetInput(0)->SetSet(1);
    // Offset 2 leaves offset 1 without an input, yet every vertex must still take three numbers in
    // the list.
    set->AddInput(mesh->GetSource(1), 2)->SetIndices({1, 1, 0});
    const QString path = Write(written, "gap.dae");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Read in threes as position, gap and normal: 0 0 1, 1 0 1, 2 0 0. The unowned offset is
    // filled with 0.
    EXPECT_TRUE(text.contains("<p>0 0 1 1 0 1 2 0 0</p>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<input semantic=\"VERTEX\" source=\"#gap-vertices\" offset=\"0\"/>"));
    EXPECT_TRUE(text.contains(QRegularExpression(
        "<extra>\\s*<technique profile=\"FCOLLADA\">\\s*"
        "<input semantic=\"POSITION\" source=\"#gap-positions\" set=\"1\"/>\\s*</technique>\\s*</extra>\\s*</vertices>")))
        << text.toStdString();
    EXPECT_FALSE(text.contains("convex_mesh"));
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
}

} // namespace
