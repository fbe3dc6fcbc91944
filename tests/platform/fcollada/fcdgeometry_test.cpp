#include "fcdgeometry.h"

#include <gtest/gtest.h>
#include <vector>

#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"
#include "fcdgeometryspline.h"
#include "fcdocument.h"
#include "fcdspline.h"
#include "futrackedptr.h"

namespace {

class FCDGeometryTest : public ::testing::Test {
protected:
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

    EXPECT_EQ(geometry->InsertLevel(0), 0u);
    EXPECT_EQ(geometry->GetContent(0), nullptr);
    EXPECT_EQ(geometry->GetSpline(1), spline);
    EXPECT_EQ(geometry->InsertLevel(99), 2u);
    FCDGeometryMesh* low = geometry->CreateMesh(2);
    EXPECT_EQ(geometry->GetMesh(2), low);
    EXPECT_EQ(geometry->GetLevelCount(), 3u);
}

TEST_F(FCDGeometryTest, PolygonSetsShareOffsetsAndGetVertexSourcesAddedLater)
{
    FCDGeometryMesh* mesh = geometry->CreateMesh();
    FCDGeometrySource* positions = mesh->AddVertexSource(FUDaeGeometryInput::POSITION);
    positions->SetDaeId("mesh-positions");
    positions->SetData({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, 3);
    FCDGeometrySource* normals = mesh->AddSource(FUDaeGeometryInput::NORMAL);
    FCDGeometrySource* uvs = mesh->AddSource(FUDaeGeometryInput::TEXCOORD);

    FCDGeometryPolygons* quads = mesh->AddPolygons();
    ASSERT_EQ(quads->GetInputCount(), 1u); // the vertex source, offset 0
    EXPECT_EQ(quads->GetInput(0)->GetSource(), positions);
    FCDGeometryPolygonsInput* normalInput = quads->AddInput(normals, 1);
    FCDGeometryPolygonsInput* uvInput = quads->AddInput(uvs, 1); // shares offset 1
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
    struct Case {
        std::vector<uint32_t> counts;
        std::vector<uint32_t> holes;
        size_t faces;
        std::vector<uint32_t> offsets;
        size_t vertices;
    };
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
    EXPECT_FALSE(spline->SetDegrees({3, 3}));
    ASSERT_TRUE(spline->SetDegrees({3}));
    EXPECT_FALSE(spline->SetKnots({0, 0, 0, 0, 1, 1, 1}));
    EXPECT_TRUE(spline->GetSegments()[0].knots.empty());
    EXPECT_TRUE(spline->SetKnots({0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(spline->GetSegments()[0].knots.size(), 8u);
    EXPECT_EQ(spline->GetSegments()[0].degree, 3u);
}

} // namespace
