/*
 * Covers geometry from its levels down to the data within them: meshes with sources and polygon
 * sets, splines, parametric surfaces and analytical shapes. A level has one content at a time, so
 * creating another kind destroys the one before, and tracked pointers are used to see that happen.
 * Polygon sets refer to the mesh's sources through inputs, and inputs at one offset share an index
 * list. Face counts, offsets and the convex hull are checked after a mesh's Recalculate, which has
 * to follow changes to the counts, holes or convexify flag.
 */
#include "fcdgeometry.h"

#include <gtest/gtest.h>
#include <vector>

#include "fcdgeometrybox.h"
#include "fcdgeometrycapsule.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrynurbssurface.h"
#include "fcdgeometryplane.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrypsurface.h"
#include "fcdgeometrysource.h"
#include "fcdgeometrysphere.h"
#include "fcdgeometryspline.h"
#include "fcdgeometrytaperedcapsule.h"
#include "fcdgeometrytaperedcylinder.h"
#include "fcdocument.h"
#include "fcdspline.h"
#include "futrackedptr.h"

namespace {

// Gives a test its own document with one geometry in it that has no level yet.
class FCDGeometryTest : public ::testing::Test {
protected:
    // The corners of the unit square as the mesh's positions, under that id.
    static FCDGeometrySource* AddUnitSquare(FCDGeometryMesh* mesh, const char* id)
    {
        FCDGeometrySource* positions = mesh->AddVertexSource(FUDaeGeometryInput::POSITION);
        positions->SetDaeId(id);
        // Twelve floats with a stride of 3 make four points.
        positions->SetData({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, 3);
        return positions;
    }

    // The document has to come before the geometry, whose initializer uses it; members are
    // initialized in the order of declaration.
    FCDocument document;
    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
};

TEST_F(FCDGeometryTest, LevelsHoldOneContentEach)
{
    EXPECT_EQ(geometry->GetLevelCount(), 0u);
    EXPECT_FALSE(geometry->IsMesh());
    FUTrackedPtr<FCDGeometryMesh> mesh = geometry->CreateMesh();
    EXPECT_EQ(geometry->GetLevelCount(), 1u); // the first level is made on demand
    EXPECT_TRUE(geometry->IsMesh());
    EXPECT_EQ(mesh->GetParent(), geometry);

    FCDGeometrySpline* spline = geometry->CreateSpline(); // replaces the mesh
    EXPECT_EQ(mesh, nullptr);
    EXPECT_FALSE(geometry->IsMesh());
    EXPECT_EQ(geometry->GetSpline(), spline);

    // Inserting at 0 adds an empty level in front, so the spline is now at level 1.
    EXPECT_EQ(geometry->InsertLevel(0), 0u);
    EXPECT_EQ(geometry->GetContent(0), nullptr);
    EXPECT_EQ(geometry->GetSpline(1), spline);
    // An index past the end is cut to the number of levels: with two present, 99 becomes 2.
    EXPECT_EQ(geometry->InsertLevel(99), 2u);
    FCDGeometryMesh* low = geometry->CreateMesh(2);
    EXPECT_EQ(geometry->GetMesh(2), low);
    EXPECT_EQ(geometry->GetLevelCount(), 3u);
}

TEST_F(FCDGeometryTest, PolygonSetsShareOffsetsAndGetVertexSourcesAddedLater)
{
    FCDGeometryMesh* mesh = geometry->CreateMesh();
    FCDGeometrySource* positions = AddUnitSquare(mesh, "mesh-positions");
    FCDGeometrySource* normals = mesh->AddSource(FUDaeGeometryInput::NORMAL);
    FCDGeometrySource* uvs = mesh->AddSource(FUDaeGeometryInput::TEXCOORD);

    FCDGeometryPolygons* quads = mesh->AddPolygons();
    ASSERT_EQ(quads->GetInputCount(), 1u); // the vertex source, offset 0
    EXPECT_EQ(quads->GetInput(0)->GetSource(), positions);
    FCDGeometryPolygonsInput* normalInput = quads->AddInput(normals, 1);
    FCDGeometryPolygonsInput* uvInput = quads->AddInput(uvs, 1); // shares offset 1
    // The first input at an offset owns the index list, and a later one at that offset reads and
    // writes the same list. The value pushed through the texture coordinates below therefore shows
    // up in the normals, whose size goes from 4 to 5.
    normalInput->SetIndices({0, 0, 0, 0});
    EXPECT_TRUE(normalInput->OwnsIndices());
    EXPECT_FALSE(uvInput->OwnsIndices());
    EXPECT_EQ(uvInput->GetIndices(), (std::vector<uint32_t>{0, 0, 0, 0}));
    uvInput->GetIndices().push_back(5);
    EXPECT_EQ(normalInput->GetIndices().size(), 5u);

    // A vertex source added after the set exists joins it at offset 0.
    FCDGeometrySource* colours = mesh->AddVertexSource(FUDaeGeometryInput::COLOR);
    ASSERT_EQ(quads->GetInputCount(), 4u);
    EXPECT_EQ(quads->FindInput(colours)->GetOffset(), 0u);
    EXPECT_EQ(mesh->GetVertexSources(), (std::vector<FCDGeometrySource*>{positions, colours}));
    EXPECT_EQ(mesh->FindSourceById("#mesh-positions"), positions);
    EXPECT_EQ(mesh->FindSourceByType(FUDaeGeometryInput::TEXCOORD), uvs);
    EXPECT_EQ(positions->GetValueCount(), 4u);
}

TEST_F(FCDGeometryTest, HoleFacesFaceCountsAndOffsets)
{
    // The holes are indices into counts. A hole is no face of its own, but its vertices belong to
    // the face it follows, so offsets has an entry for each real face.
    struct Case {
        std::vector<uint32_t> counts;
        std::vector<uint32_t> holes;
        size_t faces;
        std::vector<uint32_t> offsets;
        size_t vertices;
    };
    // In the second row face 0 takes 4 + 3 = 7 vertices, so face 1 begins at 7 and the total is 7
    // + 4 = 11. In the third row both holes belong to face 0, giving 5 + 3 + 3 = 11 and a total of
    // 15.
    const std::vector<Case> cases = {
        {{3, 4, 3}, {}, 3, {0, 3, 7}, 10},
        {{4, 3, 4}, {1}, 2, {0, 7}, 11}, // a quad with a triangular hole, then a quad
        {{5, 3, 3, 4}, {1, 2}, 2, {0, 11}, 15},
        {{}, {}, 0, {}, 0},
    };
    FCDGeometryPolygons* polygons = geometry->CreateMesh()->AddPolygons();
    for (const Case& c : cases) {
        polygons->GetFaceVertexCounts() = c.counts;
        polygons->SetHoleFaces(c.holes);
        // The counts are assigned through a returned reference, which bypasses the set, so the
        // offsets and totals are rebuilt here before they are read.
        geometry->GetMesh()->Recalculate();
        EXPECT_EQ(polygons->GetFaceCount(), c.faces);
        EXPECT_EQ(polygons->GetHoleCount(), c.holes.size());
        for (size_t i = 0; i < c.offsets.size(); ++i)
            EXPECT_EQ(polygons->GetFaceVertexOffset(i), c.offsets[i]) << i;
        EXPECT_EQ(polygons->GetFaceVertexCount(), c.vertices);
    }
    polygons->SetPrimitiveType(FCDGeometryPolygons::TRIANGLE_STRIPS);
    polygons->SetMaterialSemantic("skinSG");
    EXPECT_EQ(polygons->GetPrimitiveType(), 4);
    EXPECT_EQ(polygons->GetMaterialSemantic(), "skinSG");
}

TEST_F(FCDGeometryTest, SplineSegmentsAreRunsOfOneInterpolation)
{
    using I = FUDaeInterpolation;
    struct Case {
        std::vector<I::Interpolation> vertices;
        std::vector<I::Interpolation> segments;
        size_t nurbsSegments;
    };
    // A change of interpolation starts a new segment, even when it goes back to one used before:
    // the five vertices of the second row give four runs, two of them NURBS.
    const std::vector<Case> cases = {
        {{I::LINEAR, I::LINEAR}, {I::LINEAR}, 0},
        {{I::LINEAR, I::NURBS, I::NURBS, I::LINEAR, I::NURBS}, {I::LINEAR, I::NURBS, I::LINEAR, I::NURBS}, 2},
        {{I::BEZIER, I::BEZIER, I::STEP, I::BEZIER}, {I::BEZIER, I::STEP, I::BEZIER}, 0},
    };
    FCDGeometrySpline* container = geometry->CreateSpline();
    for (const Case& c : cases) {
        FCDSpline* spline = container->AddSpline();
        for (I::Interpolation interpolation : c.vertices)
            spline->AddControlVertex(interpolation, {});
        std::vector<I::Interpolation> runs;
        for (const FCDSpline::Segment& segment : spline->GetSegments())
            runs.push_back(segment.interpolation);
        EXPECT_EQ(runs, c.segments);
        EXPECT_EQ(spline->GetNURBSSegmentCount(), c.nurbsSegments);
    }
}

TEST_F(FCDGeometryTest, ANurbsSegmentTakesDegreePlusVerticesPlusOneKnots)
{
    FCDSpline* spline = geometry->CreateSpline()->AddSpline();
    for (int i = 0; i < 4; ++i)
        spline->AddControlVertex(FUDaeInterpolation::NURBS, {float(i), 0, 0});
    // The four vertices form one NURBS segment, which wants one degree, so a list of two is
    // refused.
    EXPECT_FALSE(spline->SetDegrees({3, 3}));
    ASSERT_TRUE(spline->SetDegrees({3}));
    // Four vertices of degree 3 need 4 + 3 + 1 = 8 knots. A list of seven is refused and leaves
    // the segment's knots empty.
    EXPECT_FALSE(spline->SetKnots({0, 0, 0, 0, 1, 1, 1}));
    EXPECT_TRUE(spline->GetSegments()[0].knots.empty());
    EXPECT_TRUE(spline->SetKnots({0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(spline->GetSegments()[0].knots.size(), 8u);
    EXPECT_EQ(spline->GetSegments()[0].degree, 3u);
}

TEST_F(FCDGeometryTest, ParametricSurfacesAndShapesAreLevelContents)
{
    FCDGeometryPSurface* surfaces = geometry->CreatePSurface();
    EXPECT_TRUE(geometry->IsPSurface());
    FCDGeometryNURBSSurface* first = surfaces->AddSurface();
    FCDGeometryNURBSSurface* second = surfaces->AddSurface();
    EXPECT_EQ(second->GetIndex(), 1u);
    EXPECT_EQ(second->GetTextureSurface(), nullptr);
    FCDGeometryNURBSSurface* texture = second->GetOrCreateTextureSurface();
    EXPECT_EQ(second->GetOrCreateTextureSurface(), texture); // made once
    EXPECT_EQ(texture->GetIndex(), 1u);                      // its surface's place

    EXPECT_EQ(first->AddTrim(0), nullptr); // no group yet
    EXPECT_EQ(first->AddTrimGroup(), 0u);
    EXPECT_EQ(first->AddTrimGroup(), 1u);
    FCDSpline* trim = first->AddTrim(1);
    ASSERT_NE(trim, nullptr);
    EXPECT_EQ(first->GetTrimGroup(1)->GetSpline(0), trim);
    EXPECT_EQ(first->GetTrimGroup(0)->GetSplineCount(), 0u);

    // Tracks a surface so that its end can be seen once the first shape replaces the surfaces as
    // the level's content.
    FUTrackedPtr<FCDGeometryNURBSSurface> orphan = first;
    using A = FCDGeometryAnalytical;
    const std::vector<A::Type> kinds = {
        A::BOX, A::PLANE, A::SPHERE, A::CYLINDER, A::CAPSULE, A::TAPERED_CYLINDER, A::TAPERED_CAPSULE};
    // Each pass replaces the shape of the pass before, and the last kind stays for the checks
    // after the loop.
    for (A::Type kind : kinds) {
        FCDGeometryAnalytical* shape = geometry->CreateAnalytical(kind);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetAnalyticalType(), kind);
        EXPECT_EQ(geometry->GetAnalytical(), shape);
    }
    EXPECT_EQ(orphan, nullptr); // the surfaces went with their container
    // A value outside the listed kinds gives null and leaves the existing shape in place.
    EXPECT_EQ(geometry->CreateAnalytical(A::Type(7)), nullptr);
    EXPECT_TRUE(geometry->IsAnalytical());

    // The static cast holds because TAPERED_CAPSULE comes last in kinds; with another order it
    // would treat a different shape as a tapered capsule.
    auto* capsule = static_cast<FCDGeometryTaperedCapsule*>(geometry->GetAnalytical());
    capsule->SetHeight(2.0f);
    capsule->SetRadius({0.5f, 0.25f});
    capsule->SetRadius2({0.125f, 0.0625f});
    EXPECT_EQ(capsule->GetHeight(), 2.0f);
    EXPECT_EQ(capsule->GetRadius().y, 0.25f);
    EXPECT_EQ(capsule->GetRadius2().x, 0.125f);
    EXPECT_EQ(FUDynamicCast<FCDGeometryCapsule>(capsule), capsule);
}

TEST_F(FCDGeometryTest, AMeshCopyHoldsItsOwnSourcesAndSharedOffsets)
{
    FCDGeometryMesh* original = geometry->CreateMesh();
    FCDGeometrySource* positions = AddUnitSquare(original, "box-positions");
    FCDGeometrySource* normals = original->AddSource(FUDaeGeometryInput::NORMAL);
    normals->SetData({0, 0, 1}, 3);
    FCDGeometryPolygons* quads = original->AddPolygons();
    quads->AddInput(normals, 1)->SetSet(2);
    quads->GetInput(0)->SetIndices({0, 1, 2, 3});
    quads->GetInput(1)->SetIndices({0, 0, 0, 0});
    quads->GetFaceVertexCounts() = {4};
    quads->SetMaterialSemantic("skin");

    FCDGeometryMesh* copy = document.GetGeometryLibrary()->AddEntity()->CreateMesh();
    copy->CopyFrom(*original);
    ASSERT_EQ(copy->GetSourceCount(), 2u);
    FCDGeometrySource* copiedPositions = copy->FindSourceByType(FUDaeGeometryInput::POSITION);
    ASSERT_NE(copiedPositions, nullptr);
    EXPECT_NE(copiedPositions->GetDaeId(), "box-positions"); // ids stay unique in the document
    EXPECT_EQ(copiedPositions->GetData(), positions->GetData());
    EXPECT_EQ(copy->GetVertexSources(), (std::vector<FCDGeometrySource*>{copiedPositions}));
    FCDGeometryPolygons* copiedQuads = copy->GetPolygons(0);
    ASSERT_EQ(copiedQuads->GetInputCount(), 2u);
    // The inputs have to be pointed at the copy's own sources, otherwise the copy would depend on
    // the original's data.
    EXPECT_EQ(copiedQuads->GetInput(0)->GetSource(), copiedPositions);
    EXPECT_EQ(copiedQuads->GetInput(1)->GetSet(), 2);
    EXPECT_EQ(copiedQuads->GetInput(1)->GetIndices(), (std::vector<uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(copiedQuads->GetMaterialSemantic(), "skin");
    EXPECT_EQ(copiedQuads->GetFaceVertexCount(), 4u); // recalculated

    positions->GetData()[0] = 9.0f; // the copy does not follow
    EXPECT_EQ(copiedPositions->GetData()[0], 0.0f);
}

TEST_F(FCDGeometryTest, MakeConvexKeepsTheHullCornersOnly)
{
    FCDGeometryMesh* mesh = geometry->CreateMesh();
    std::vector<float> cube;
    // The three low bits of corner are x, y and z: corner 5, binary 101, gives (1, 0, 1).
    for (int corner = 0; corner < 8; ++corner)
        cube.insert(cube.end(), {float(corner & 1), float((corner >> 1) & 1), float((corner >> 2) & 1)});
    cube.insert(cube.end(), {0.5f, 0.5f, 0.5f, 0.25f, 0.5f, 0.75f}); // inside
    FCDGeometrySource* positions = mesh->AddVertexSource(FUDaeGeometryInput::POSITION);
    positions->SetData(cube, 3);
    // The normals and the one-triangle set are there to be discarded: afterwards one source and
    // one polygon set are left.
    mesh->AddSource(FUDaeGeometryInput::NORMAL);
    mesh->AddPolygons()->GetFaceVertexCounts() = {3};
    // The flag has Recalculate build the hull. It is cleared once done, and IsConvex reports the
    // result instead.
    mesh->SetConvexify(true);
    mesh->Recalculate();

    EXPECT_TRUE(mesh->IsConvex());
    EXPECT_FALSE(mesh->GetConvexify());
    EXPECT_EQ(mesh->GetSourceCount(), 1u);
    EXPECT_EQ(positions->GetValueCount(), 8u);
    ASSERT_EQ(mesh->GetPolygonsCount(), 1u);
    FCDGeometryPolygons* hull = mesh->GetPolygons(0);
    EXPECT_EQ(hull->GetFaceCount(), 12u); // two triangles per side
    // Every face turns outwards: the centre is behind each of them.
    const std::vector<uint32_t>& indices = hull->GetInput(0)->GetIndices();
    ASSERT_EQ(indices.size(), 36u);
    const std::vector<float>& data = positions->GetData();
    const auto point = [&](uint32_t i) { return FMVector3(data[3 * i], data[3 * i + 1], data[3 * i + 2]); };
    for (size_t f = 0; f < 12; ++f) {
        const FMVector3 a = point(indices[3 * f]), b = point(indices[3 * f + 1]), c = point(indices[3 * f + 2]);
        // The cross product is the face normal, and a negative dot product puts the centre behind
        // it. For a face on the side x = 1 with normal (1, 0, 0), the centre minus a has x = -0.5,
        // so the result is -0.5. A degenerate triangle gives 0 and fails too.
        EXPECT_LT((b - a).Cross(c - a).Dot(FMVector3(0.5f, 0.5f, 0.5f) - a), 0.0f) << f;
    }

    // A flat point set has no hull: the mesh stays as it was.
    FCDGeometryMesh* flat = document.GetGeometryLibrary()->AddEntity()->CreateMesh();
    flat->AddVertexSource(FUDaeGeometryInput::POSITION)->SetData({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}, 3);
    EXPECT_FALSE(flat->MakeConvex());
    EXPECT_FALSE(flat->IsConvex());
}

} // namespace
