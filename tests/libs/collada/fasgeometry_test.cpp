/*
 * Reads geometry from COLLADA text and checks both the objects that come out and the codes
 * reported on the way. Small helpers put the text together from sources, a mesh and a library, so
 * that a case spells out little more than the part under test. The fixture holds the archive, a
 * document and the log, and its Import clears the log before each read, so Reports speaks of the
 * latest import alone. Tests with a single text read into the fixture's document, while the tables
 * of cases read each one into a document of its own. The last test reads whole files from the seed
 * folder.
 */
#include "fasgeometry.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdextra.h"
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

namespace {

using ReportCodes = std::vector<std::pair<int, uint32_t>>;
using IndexLists = std::vector<std::vector<uint32_t>>;

// Count and stride are given apart from the values, so a case can claim more than the text holds,
// such as three names over "LINEAR LINEAR". The count is in tuples, not in values: twelve numbers
// with stride 3 have a count of 4.
std::string SourceXml(const std::string& id, const std::string& values, int count, int stride, const char* array = "float_array")
{
    return "<source id=\"" + id + "\"><" + array + ">" + values + "</" + array + "><technique_common><accessor count=\"" +
           std::to_string(count) + "\" stride=\"" + std::to_string(stride) + "\"/></technique_common></source>\n";
}

std::string GeometriesXml(const std::string& geometries)
{
    return "<COLLADA version=\"1.4.1\"><library_geometries>\n" + geometries + "</library_geometries></COLLADA>";
}

// Geometry "g": four positions "g-p" (the vertex source) and two normals "g-n".
std::string MeshXml(const std::string& sets)
{
    // The sets come after the vertices, and their VERTEX inputs refer to the id "g-v" given here.
    // Indices that exist are thus 0 to 3 for the vertices and 0 to 1 for the normals.
    return GeometriesXml("<geometry id=\"g\"><mesh>\n" + SourceXml("g-p", "0 0 0 1 0 0 1 1 0 0 1 0", 4, 3) +
                         SourceXml("g-n", "0 0 1 0 0 -1", 2, 3) +
                         "<vertices id=\"g-v\"><input semantic=\"POSITION\" source=\"#g-p\"/></vertices>\n" + sets +
                         "</mesh></geometry>\n");
}

const std::string VERTEX_INPUT = "<input semantic=\"VERTEX\" source=\"#g-v\" offset=\"0\"/>";
// With both inputs in a set, each corner takes two numbers of p, vertex then normal: "0 0 1 0 2 1"
// means vertices 0, 1, 2 with normals 0, 0, 1.
const std::string NORMAL_INPUT = "<input semantic=\"NORMAL\" source=\"#g-n\" offset=\"1\"/>";

class FASGeometryTest : public ::testing::Test {
protected:
    bool Import(const std::string& bytes) { return Import(document, bytes); }
    bool Import(FCDocument& target, const std::string& bytes)
    {
        // Without this the codes of an earlier case in the same test would mix with those of the
        // next, and the exact comparisons would fail.
        log.Clear();
        return archive.ImportFileFromMemory("in.dae", &target, bytes.data(), bytes.size());
    }
    // The reports but the import's own closing one.
    ReportCodes Reports() const { return log.Codes(); }
    FCDGeometry* Geometry(size_t index = 0) const { return document.GetGeometryLibrary()->GetEntity(index); }

    FArchiveSAX archive;
    FCDocument document;
    FASReportLog log;
};

TEST_F(FASGeometryTest, PolygonSetsOfEveryKind)
{
    struct Case {
        const char* what;
        std::string set;
        FCDGeometryPolygons::PrimitiveType type;
        // Corner counts per face, holes included, in whole tuples: seven numbers over two offsets
        // make a face of 3, while the index lists keep the started fourth tuple, its missing
        // normal filled with 0.
        std::vector<uint32_t> faces;
        // Positions within faces that are holes: {1, 2} with faces {4, 3, 3} is a face of four
        // corners with two triangular holes after it.
        std::vector<uint32_t> holes;
        IndexLists indices; // per input, in order
        // The codes come in the order of the elements they concern. In "bad inputs" the five
        // inputs after VERTEX give one each, and the element q gives the sixth.
        ReportCodes reports;
    };
    using P = FCDGeometryPolygons;
    // Faces and indices are checked apart because they can disagree. A count of 1 over two p gives
    // one face and a report, but all six indices stay; a vcount that follows its p gives neither
    // faces nor indices, and no report. With VERTEX moved from offset 1 to 0, both inputs share
    // one index per corner, so "0 1 1" is three corners. Of the 4000000000 triangles claimed only
    // one remains, as five indices fill a single face.
    const std::vector<Case> cases = {
        {"triangles over two offsets",
         "<triangles count=\"2\">" + VERTEX_INPUT + NORMAL_INPUT + "<p>0 0 1 0 2 0 0 1 2 1 3 1</p></triangles>",
         P::POLYGONS,
         {3, 3},
         {},
         {{0, 1, 2, 0, 2, 3}, {0, 0, 0, 1, 1, 1}},
         {}},
        {"VERTEX at offset 1 lands on offset 0",
         "<triangles count=\"1\"><input semantic=\"NORMAL\" source=\"#g-n\" offset=\"0\"/>"
         "<input semantic=\"VERTEX\" source=\"#g-v\" offset=\"1\"/><p>0 1 1</p></triangles>",
         P::POLYGONS,
         {3},
         {},
         {{0, 1, 1}, {0, 1, 1}},
         {}},
        {"polylist",
         "<polylist count=\"2\">" + VERTEX_INPUT + "<vcount>3 4</vcount><p>0 1 2 0 1 2 3</p></polylist>",
         P::POLYGONS,
         {3, 4},
         {},
         {{0, 1, 2, 0, 1, 2, 3}},
         {}},
        {"polylist with p before vcount",
         "<polylist count=\"1\">" + VERTEX_INPUT + "<p>0 1 2</p><vcount>3</vcount></polylist>",
         P::POLYGONS,
         {},
         {},
         {{}},
         {}},
        {"polygons with more p than counted",
         "<polygons count=\"1\">" + VERTEX_INPUT + "<p>0 1 2</p><p>0 2 3</p></polygons>",
         P::POLYGONS,
         {3},
         {},
         {{0, 1, 2, 0, 2, 3}},
         {{1, 42}}},
        {"polygons with a hole",
         "<polygons count=\"1\">" + VERTEX_INPUT + "<ph><p>0 1 2 3</p><h>0 1 2</h><h>1 2 3</h></ph></polygons>",
         P::POLYGONS,
         {4, 3, 3},
         {1, 2},
         {{0, 1, 2, 3, 0, 1, 2, 1, 2, 3}},
         {}},
        {"a hole in triangles is read but not a face",
         "<triangles count=\"1\">" + VERTEX_INPUT + "<ph><p>0 1 2</p><h>1 2 3</h></ph></triangles>",
         P::POLYGONS,
         {3},
         {},
         {{0, 1, 2, 1, 2, 3}},
         {}},
        {"lines are one entry",
         "<lines count=\"3\">" + VERTEX_INPUT + "<p>0 1 1 2 2 3</p></lines>",
         P::LINES,
         {6},
         {},
         {{0, 1, 1, 2, 2, 3}},
         {}},
        {"an incomplete last tuple is not counted",
         "<polygons count=\"1\">" + VERTEX_INPUT + NORMAL_INPUT + "<p>0 0 1 0 2 1 3</p></polygons>",
         P::POLYGONS,
         {3},
         {},
         {{0, 1, 2, 3}, {0, 0, 1, 0}},
         {}},
        {"an empty p is no primitive",
         "<polygons count=\"2\">" + VERTEX_INPUT + "<p></p><p>0 1 2</p></polygons>",
         P::POLYGONS,
         {3},
         {},
         {{0, 1, 2}},
         {}},
        {"fans, strips and points",
         "<trifans count=\"1\">" + VERTEX_INPUT + "<p>0 1 2 3</p></trifans>",
         P::TRIANGLE_FANS,
         {4},
         {},
         {{0, 1, 2, 3}},
         {}},
        {"strips",
         "<tristrips count=\"2\">" + VERTEX_INPUT + "<p>0 1 2 3</p><p>3 2 1</p></tristrips>",
         P::TRIANGLE_STRIPS,
         {4, 3},
         {},
         {{0, 1, 2, 3, 3, 2, 1}},
         {}},
        {"line strips",
         "<linestrips count=\"1\">" + VERTEX_INPUT + "<p>0 1 2</p></linestrips>",
         P::LINE_STRIPS,
         {3},
         {},
         {{0, 1, 2}},
         {}},
        {"points", "<points count=\"2\">" + VERTEX_INPUT + "<p>0</p><p>3</p></points>", P::POINTS, {1, 1}, {}, {{0, 3}}, {}},
        {"vcount outside polylist",
         "<triangles count=\"1\">" + VERTEX_INPUT + "<vcount>3</vcount><p>0 1 2</p></triangles>",
         P::POLYGONS,
         {3},
         {},
         {{0, 1, 2}},
         {{1, 5}}},
        {"bad inputs",
         "<triangles count=\"1\">" + VERTEX_INPUT +
             "<input semantic=\"NORMAL\" source=\"#g-n\"/><input semantic=\"NORMAL\" source=\"#g-n\" offset=\"-1\"/>"
             "<input semantic=\"SHININESS\" source=\"#g-n\" offset=\"1\"/><input semantic=\"NORMAL\" source=\"#nope\" "
             "offset=\"1\"/><input semantic=\"NORMAL\" source=\"#g-n\" offset=\"2000000000\"/><p>0 1 2</p><q/></triangles>",
         P::POLYGONS,
         {3},
         {},
         {{0, 1, 2}},
         {{2, 9}, {2, 9}, {2, 158}, {2, 23}, {2, 9}, {1, 165}}},
        // Claimed counts reserve only what the input can hold; faces the indices cannot supply go.
        {"a count of 4 000 000 000 triangles",
         "<triangles count=\"4000000000\">" + VERTEX_INPUT + "<p>0 1 2 0 2</p></triangles>",
         P::POLYGONS,
         {3},
         {},
         {{0, 1, 2, 0, 2}},
         {{1, 42}}},
        {"a vcount claiming more than there is",
         "<polylist count=\"4000000000\">" + VERTEX_INPUT + "<vcount>3 4000000000</vcount><p>0 1 2 3</p></polylist>",
         P::POLYGONS,
         {3},
         {},
         {{0, 1, 2, 3}},
         {{1, 42}}},
        {"a second p in ph",
         "<polygons count=\"1\">" + VERTEX_INPUT + "<ph><p>0 1 2</p><p>1 2 3</p><h>0 1 2</h></ph></polygons>",
         P::POLYGONS,
         {3, 3},
         {1},
         {{0, 1, 2, 0, 1, 2}},
         {{2, 41}}},
    };
    for (const Case& c : cases) {
        FCDocument fresh;
        // Bad input inside a set costs a report, not the import, so the result must be true for
        // each case.
        EXPECT_TRUE(Import(fresh, MeshXml(c.set))) << c.what;
        EXPECT_EQ(Reports(), c.reports) << c.what;
        EXPECT_TRUE(log.assertions.empty()) << c.what;
        FCDGeometryMesh* mesh = fresh.GetGeometryLibrary()->GetEntity(0)->GetMesh();
        ASSERT_EQ(mesh->GetPolygonsCount(), 1u) << c.what;
        FCDGeometryPolygons* set = mesh->GetPolygons(0);
        EXPECT_EQ(set->GetPrimitiveType(), c.type) << c.what;
        EXPECT_EQ(set->GetFaceVertexCounts(), c.faces) << c.what;
        EXPECT_EQ(set->GetHoleFaces(), c.holes) << c.what;
        // The loop below goes by the expected lists, so the number of inputs has to agree first.
        // This also shows that the bad inputs were not added.
        ASSERT_EQ(set->GetInputCount(), c.indices.size()) << c.what;
        for (size_t i = 0; i < c.indices.size(); ++i)
            EXPECT_EQ(set->GetInput(i)->GetIndices(), c.indices[i]) << c.what << " input " << i;
    }
}

TEST_F(FASGeometryTest, MeshSourcesAndVertices)
{
    ASSERT_TRUE(Import(GeometriesXml(
        "<geometry id=\"g\"><mesh>\n" + SourceXml("g-p", "0 0 0 1 0 0", 2, 3) + SourceXml("g-i", "1 2", 2, 1, "int_array") +
        SourceXml("g-c", "1 0 0 1", 1, 4) +
        "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#g-p\"/><input semantic=\"COLOR\" source=\"g-c\"/>"
        "<input semantic=\"NORMAL\" source=\"#g-i\"/><input semantic=\"VERTEX\" source=\"#g-c\"/><input source=\"#g-p\"/>"
        "<extra/><odd/></vertices>\n<triangles count=\"0\"/><extra/><odd/></mesh></geometry>\n")));
    // One code for each of six elements, in the order of the text: the int source, the input that
    // refers to it, the semantic VERTEX, the input without a semantic, and the two odd elements.
    // Both extra elements pass without a code, and so does the reference "g-c" written without its
    // hash sign.
    EXPECT_EQ(Reports(), (ReportCodes{{1, 10}, {1, 23}, {2, 158}, {2, 9}, {1, 165}, {1, 165}}));
    FCDGeometryMesh* mesh = Geometry()->GetMesh();
    ASSERT_EQ(mesh->GetSourceCount(), 2u); // the int source is dropped
    FCDGeometrySource* colours = mesh->FindSourceById("g-c");
    ASSERT_NE(colours, nullptr);
    // The source itself does not say what it holds. Its type comes from the semantic of the
    // vertices input that names it.
    EXPECT_EQ(colours->GetType(), FUDaeGeometryInput::COLOR);
    EXPECT_EQ(colours->GetStride(), 4u);
    EXPECT_EQ(mesh->GetVertexSources().size(), 2u);
    // The triangles list no input at all, so both are taken over from the vertices element.
    EXPECT_EQ(mesh->GetPolygons(0)->GetInputCount(), 2u); // one per vertex source
}

TEST_F(FASGeometryTest, ConvexHullsAreFilledAfterTheFileAndCyclesAreRefused)
{
    // Nine points: the eight corners of a unit cube and its centre, without any polygons. The hull
    // has to drop the centre and make faces of its own.
    const std::string box = "<geometry id=\"box\"><mesh>\n" +
                            SourceXml("box-p", "0 0 0 1 0 0 0 1 0 1 1 0 0 0 1 1 0 1 0 1 1 1 1 1 0.5 0.5 0.5", 9, 3) +
                            "<vertices id=\"box-v\"><input semantic=\"POSITION\" source=\"#box-p\"/></vertices>"
                            "</mesh></geometry>\n";
    // The hull stands before the geometry it refers to, so it cannot be computed when its own
    // element is read and has to wait until the box is there.
    ASSERT_TRUE(Import(GeometriesXml("<geometry id=\"hull\"><convex_mesh convex_hull_of=\"#box\">" + SourceXml("x", "1", 1, 1) +
                                     "</convex_mesh></geometry>\n" + box)));
    EXPECT_EQ(Reports(), ReportCodes());
    FCDGeometryMesh* hull = Geometry(0)->GetMesh();
    EXPECT_TRUE(hull->IsConvex());
    EXPECT_EQ(hull->GetConvexHullOf(), "box");
    EXPECT_EQ(hull->FindSourceByType(FUDaeGeometryInput::POSITION)->GetValueCount(), 8u); // the inner point is gone
    // Six sides of the cube with two triangles each.
    EXPECT_EQ(hull->GetPolygons(0)->GetFaceCount(), 12u);
    EXPECT_EQ(Geometry(1)->GetMesh()->GetPolygonsCount(), 0u); // the original is untouched

    struct Case {
        const char* what;
        std::string geometries;
        // How many times the code {2, 22} is expected. A ring of two gives it twice, once for each
        // geometry in it.
        size_t errors;
    };
    const std::vector<Case> cases = {
        {"unknown geometry", "<geometry id=\"a\"><convex_mesh convex_hull_of=\"#nope\"/></geometry>", 1},
        {"itself", "<geometry id=\"a\"><convex_mesh convex_hull_of=\"#a\"/></geometry>", 1},
        {"a ring of two",
         "<geometry id=\"a\"><convex_mesh convex_hull_of=\"#b\"/></geometry>"
         "<geometry id=\"b\"><convex_mesh convex_hull_of=\"#a\"/></geometry>",
         2},
    };
    for (const Case& c : cases) {
        FCDocument fresh;
        EXPECT_TRUE(Import(fresh, GeometriesXml(c.geometries))) << c.what;
        // The parentheses pick the constructor that repeats one entry c.errors times.
        EXPECT_EQ(Reports(), ReportCodes(c.errors, {2, 22})) << c.what;
        EXPECT_EQ(fresh.GetGeometryLibrary()->GetEntity(0)->GetMesh()->GetSourceCount(), 0u) << c.what;
    }
}

TEST_F(FASGeometryTest, LevelsOfDetailGoWhereTheirLevelSays)
{
    const std::string mesh = "<mesh>" + SourceXml("m0", "0 0 0", 1, 3) + "</mesh>";
    // The order of the elements is not the order of the levels. The mesh_lod without a level comes
    // first but ends at 2, because the spline asks for level 1. The capsule follows at 3, and the
    // level 99, far past the end, lands on the next place, 4. The mesh_lod under the profile OTHER
    // adds no level, or there would be six.
    ASSERT_TRUE(Import(GeometriesXml("<geometry id=\"g\">" + mesh +
                                     "<extra type=\"LODs\"><technique profile=\"FCOLLADA\">"
                                     "<mesh_lod>" +
                                     SourceXml("m2", "2 2 2", 1, 3) +
                                     "</mesh_lod>"
                                     "<spline_lod level=\"1\" closed=\"true\">" +
                                     SourceXml("cv", "0 0 0 1 1 1", 2, 3) + SourceXml("in", "LINEAR LINEAR", 2, 1, "Name_array") +
                                     "<control_vertices><input semantic=\"POSITION\" source=\"#cv\"/>"
                                     "<input semantic=\"INTERPOLATION\" source=\"#in\"/></control_vertices></spline_lod>"
                                     "<capsule><height>1</height></capsule><psurface_lod level=\"99\"/>"
                                     "</technique><technique profile=\"OTHER\"><mesh_lod/></technique></extra></geometry>\n")));
    EXPECT_EQ(Reports(), ReportCodes());
    FCDGeometry* geometry = Geometry();
    ASSERT_EQ(geometry->GetLevelCount(), 5u);
    EXPECT_EQ(geometry->GetMesh(0)->GetSource(0)->GetDaeId(), "m0");
    ASSERT_TRUE(geometry->IsSpline(1));
    EXPECT_TRUE(geometry->GetSpline(1)->GetSpline(0)->IsClosed());
    EXPECT_EQ(geometry->GetMesh(2)->GetSource(0)->GetDaeId(), "m2");
    ASSERT_TRUE(geometry->IsAnalytical(3));
    EXPECT_EQ(geometry->GetAnalytical(3)->GetAnalyticalType(), FCDGeometryAnalytical::CAPSULE);
    EXPECT_TRUE(geometry->IsPSurface(4));
}

TEST_F(FASGeometryTest, SplinesAreBuiltAtTheirEnd)
{
    // Here names and points are the claimed counts of the two sources. Further sources go into
    // more and the references to them into inputs; both stay empty for the plain cases.
    const auto spline = [](const std::string& interpolations, int names, const std::string& positions, int points,
                           const std::string& more = std::string(), const std::string& inputs = std::string()) {
        return GeometriesXml("<geometry id=\"s\"><spline>\n" + SourceXml("cv", positions, points, 3) +
                             SourceXml("in", interpolations, names, 1, "Name_array") + more +
                             "<control_vertices><input semantic=\"POSITION\" source=\"#cv\"/>"
                             "<input semantic=\"INTERPOLATION\" source=\"#in\"/>" +
                             inputs + "</control_vertices></spline></geometry>\n");
    };
    const std::string twelveCoordinates = "0 0 0 1 0 0 2 0 0 3 0 0";
    const std::string nurbsSources = SourceXml("w", "1 1 1 1", 4, 1) + SourceXml("d", "3", 1, 1, "int_array");
    // Each case that uses these inputs has to add a source "k" itself, so that the number of knots
    // can vary while weights and degree stay the same.
    const std::string nurbsInputs = "<input semantic=\"WEIGHTS\" source=\"#w\"/><input semantic=\"KNOTS\" source=\"#k\"/>"
                                    "<input semantic=\"DEGREES\" source=\"#d\"/>";
    struct Case {
        const char* what;
        std::string bytes;
        size_t vertices;
        size_t knots;
        ReportCodes reports;
    };
    // NURBS needs as many knots as control vertices plus degree plus one, here 4 + 3 + 1 = 8. With
    // 7 the vertices stay but no knot is stored, and nothing is reported. Two names claimed as
    // three make the third BEZIER, which has no tangents here, so the spline comes out empty with
    // two codes. Four interpolations over two positions do less harm: both vertices are kept.
    const std::vector<Case> cases = {
        {"two linear", spline("LINEAR LINEAR", 2, "0 0 0 1 1 1", 2), 2, 0, {}},
        {"a missing third name is BEZIER and needs tangents",
         spline("LINEAR LINEAR", 3, "0 0 0 1 1 1 2 2 2", 3),
         0,
         0,
         {{1, 14}, {1, 119}}},
        {"TCB is not supported", spline("TCB TCB", 2, "0 0 0 1 1 1", 2), 0, 0, {{1, 132}}},
        {"NURBS with 8 knots",
         spline("NURBS NURBS NURBS NURBS", 4, twelveCoordinates, 4, nurbsSources + SourceXml("k", "0 0 0 0 1 1 1 1", 8, 1),
                nurbsInputs),
         4,
         8,
         {}},
        {"NURBS with 7 knots stops without a report",
         spline("NURBS NURBS NURBS NURBS", 4, twelveCoordinates, 4, nurbsSources + SourceXml("k", "0 0 0 0 1 1 1", 7, 1),
                nurbsInputs),
         4,
         0,
         {}},
        {"more interpolations than positions", spline("LINEAR LINEAR LINEAR LINEAR", 4, "0 0 0 1 1 1", 2), 2, 0, {{2, 62}}},
        {"bezier tangents short of the positions",
         spline("BEZIER BEZIER", 2, "0 0 0 1 1 1", 2, SourceXml("t", "0 0 0", 1, 3),
                "<input semantic=\"IN_TANGENT\" source=\"#t\"/><input semantic=\"OUT_TANGENT\" source=\"#t\"/>"),
         0,
         0,
         {{1, 34}}}, // the shape checks want both count and stride off
        {"inputs twice, unknown and of the wrong kind",
         spline("LINEAR", 1, "0 0 0", 1, std::string(),
                "<input semantic=\"POSITION\" source=\"#cv\"/><input semantic=\"FOO\" source=\"#cv\"/>"
                "<input semantic=\"WEIGHTS\" source=\"#in\"/><input semantic=\"KNOTS\" source=\"#none\"/><odd/>"),
         1,
         0,
         {{2, 0}, {1, 158}, {2, 10}, {2, 6}, {1, 158}}},
    };
    for (const Case& c : cases) {
        FCDocument fresh;
        EXPECT_TRUE(Import(fresh, c.bytes)) << c.what;
        EXPECT_EQ(Reports(), c.reports) << c.what;
        const FCDSpline* built = fresh.GetGeometryLibrary()->GetEntity(0)->GetSpline()->GetSpline(0);
        EXPECT_EQ(built->GetControlVertices().size(), c.vertices) << c.what;
        // Summed over the segments, so the check holds however the knots are spread over them.
        size_t knots = 0;
        for (const FCDSpline::Segment& segment : built->GetSegments())
            knots += segment.knots.size();
        EXPECT_EQ(knots, c.knots) << c.what;
    }
}

TEST_F(FASGeometryTest, SurfacesTakeTheirSourcesTrimsAndFlipFlag)
{
    ASSERT_TRUE(Import(GeometriesXml(
        "<geometry id=\"s\"><psurface udegree=\"2\" vdegree=\"1\" closed_u=\"1\">\n" + SourceXml("cv", "1 2 3 4", 2, 2) +
        SourceXml("k", "0 0 1 1", 4, 1) +
        "<control_vertices material=\"skin\"><input semantic=\"POSITION\" source=\"#cv\"/>"
        "<input semantic=\"UKNOTS\" source=\"#k\"/><input semantic=\"VKNOTS\" source=\"#none\"/>"
        "<input semantic=\"OTHER\" source=\"#k\"/></control_vertices>"
        "<texture_surface material=\"uv\" udegree=\"1\"><texture_surface/></texture_surface>"
        "<trim_group><spline>" +
        SourceXml("t", "0 0 0", 1, 3) + SourceXml("ti", "LINEAR", 1, 1, "Name_array") +
        "<control_vertices><input semantic=\"POSITION\" source=\"#t\"/><input semantic=\"INTERPOLATION\" source=\"#ti\"/>"
        "</control_vertices></spline></trim_group>"
        "<extra><technique profile=\"MAX3D\"><flip_normals>1</flip_normals></technique></extra>"
        "</psurface></geometry>\n")));
    // The first code belongs to the VKNOTS input with its unknown source, the second to the
    // semantic OTHER. The texture surface nested in another is dropped without a code.
    EXPECT_EQ(Reports(), (ReportCodes{{2, 6}, {2, 158}}));
    FCDGeometryNURBSSurface* surface = Geometry()->GetPSurface()->GetSurface(0);
    EXPECT_EQ(surface->GetUDegree(), 2u);
    EXPECT_EQ(surface->GetVDegree(), 1u);
    EXPECT_TRUE(surface->IsClosedU());
    EXPECT_FALSE(surface->IsClosedV());
    // The surface's material is named on its control_vertices element, while the texture surface
    // carries it as an attribute of its own.
    EXPECT_EQ(surface->GetMaterial(), "skin");
    ASSERT_EQ(surface->GetControlVertices().size(), 2u);
    EXPECT_EQ(surface->GetControlVertices()[1], FMVector3(3, 4, 0)); // stride 2: z is 0
    EXPECT_EQ(surface->GetUKnots(), (std::vector<float>{0, 0, 1, 1}));
    ASSERT_NE(surface->GetTextureSurface(), nullptr);
    EXPECT_EQ(surface->GetTextureSurface()->GetMaterial(), "uv");
    EXPECT_EQ(surface->GetTextureSurface()->GetTextureSurface(), nullptr); // they do not nest
    ASSERT_EQ(surface->GetTrimGroupCount(), 1u);
    EXPECT_EQ(surface->GetTrimGroup(0)->GetSpline(0)->GetControlVertices().size(), 1u);
    // The flag comes from the technique of the profile MAX3D in the surface's extra.
    EXPECT_TRUE(surface->GetFlipNormals());
    EXPECT_FALSE(Geometry()->GetExtra()->HasContent()); // the flag left the extra
}

// The fuzz seeds of geometry, well-formed and hostile, read to an end.
TEST_F(FASGeometryTest, TheGeometrySeedsReadWithoutAssertions)
{
    struct Case {
        const char* file;
        ReportCodes reports;
    };
    const std::vector<Case> cases = {
        {"geometry-meshes.dae", {}},
        {"geometry-curves.dae", {{1, 14}}}, // the texture surface's 2D positions claim 3 values each
        {"geometry-huge-counts.dae", {{1, 42}, {1, 42}, {2, 9}}},
        {"geometry-misplaced.dae", {{2, 41}, {1, 42}}},
        {"geometry-hull-cycles.dae", {{2, 22}, {2, 22}, {2, 22}, {2, 22}}},
        {"geometry-bad-splines.dae", {{2, 62}, {1, 132}}},
    };
    for (const Case& c : cases) {
        // COLLADA_SEED_FOLDER is a macro that has to be defined by the build, and the names in the
        // table are relative to it. A seed that cannot be opened ends the whole test at the next
        // line.
        QFile file(QDir(COLLADA_SEED_FOLDER).filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        FCDocument fresh;
        // Even the seeds with errors must give true: what is wrong in them is reported but does
        // not fail the import.
        EXPECT_TRUE(Import(fresh, file.readAll().toStdString())) << c.file;
        EXPECT_EQ(Reports(), c.reports) << c.file;
        // The codes stand for problems in the input, which are expected here; an assertion is not,
        // however broken the seed.
        EXPECT_TRUE(log.assertions.empty()) << c.file;
    }
}

} // namespace
