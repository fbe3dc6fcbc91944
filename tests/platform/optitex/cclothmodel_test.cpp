/*
 * Builds small cloth models in a scene graph and checks what surrounds the simulation: the display
 * shapes made from stitches and buttons, lookup and removal in the graph, and panel layers.
 * Stitches are added to the model first, then the vertices are renumbered and the stitch shapes
 * rebuilt, and the sub-shapes are read after that.
 */
#include "cclothmodel.h"
#include "clothfixtures.h"
#include "cscenegraph3d.h"
#include "cshape.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace clothfixtures;

namespace {

const double kFloor[3] = {0, 0, 0};

CShape* addStitch(CClothModel& model, const std::string& name, std::vector<uint32_t> points)
{
    auto* stitch = new CShape(model.Graph());
    stitch->CreateMesh(CMesh3d::KindStitch);
    stitch->SetName(name);
    stitch->Mesh()->StitchPoints().Set(1, 2, true, 0, 0.5f);
    for (uint32_t point : points)
        stitch->Mesh()->StitchPoints().Append(point, 0.25f);
    model.AddStitch(stitch);
    return stitch;
}

double length(const float* a, const float* b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

} // namespace

TEST(ClothModel, StitchesAndButtonsGiveDisplaySubShapes)
{
    CSceneGraph3d graph;
    // A 4 × 4 floor cloth (normals +Y or −Y), vertex rows of five.
    CClothModel* model = addCloth(graph, "Shirt", 4, 40.0, kFloor, Plane::Horizontal);
    // The first half of the points is one side of the seam and the second half the other, paired
    // in order: 0 with 1, 5 with 6, 10 with 11. Three pairs give three cross-sections of two
    // vertices, and the two quads between them make the four faces expected below.
    addStitch(*model, "Left_Seam_Symmetric", {0, 5, 10, 1, 6, 11});
    addStitch(*model, "SubSegStitch__Hem", {20, 21, 22, 23});
    auto* button = new CShape(&graph);
    button->CreateMesh(CMesh3d::KindStitch);
    button->SetName("Button");
    const float zero[3] = {0, 0, 0};
    button->SetButtonValues(2.0f, 0.25f, 0.0f, zero, zero);
    // Vertex 12 is row 2, column 2 of the five by five grid, the middle of the cloth.
    button->Mesh()->StitchPoints().Append(12);
    button->CompleteButtonSetup();
    model->AddStitch(button);

    model->RenumberVertices();
    model->RebuildStitchShapes();
    ASSERT_EQ(model->SubShapeCount(), 3);

    struct Expect {
        const char* name;
        int vertices, faces;
        bool button;
    };
    // The sub-shapes are expected in the order in which their stitches were added.
    const Expect expected[] = {{"Left_Seam_Symmetric", 6, 4, false}, {"SubSegStitch__Hem", 4, 2, false}, {"Button", 8, 6, true}};
    for (int s = 0; s < 3; ++s) {
        const CShape* shape = model->SubShape(s);
        const CMesh3d* mesh = shape->Mesh();
        SCOPED_TRACE(expected[s].name);
        EXPECT_EQ(mesh->Name(), expected[s].name);
        EXPECT_TRUE(mesh->IsStitch());
        EXPECT_EQ(shape->IsButton(), expected[s].button);
        EXPECT_EQ(shape->GetType(), expected[s].button ? CShape::TypeButton : CShape::TypePlain);
        ASSERT_EQ(mesh->VertexCount(), expected[s].vertices);
        ASSERT_EQ(mesh->FaceCount(), expected[s].faces);
        ASSERT_EQ(mesh->UVCount(), expected[s].vertices);
        for (int f = 0; f < mesh->FaceCount(); ++f)
            for (int k = 0; k < 3; ++k) {
                EXPECT_LT(mesh->Face(f)[k], mesh->VertexCount());
                // Texture corners use the same indices as the vertices, so there must be exactly
                // one UV point for each vertex.
                EXPECT_EQ(mesh->UVFace(f)[k], mesh->Face(f)[k]);
            }
        for (int v = 0; v < mesh->VertexCount(); ++v) {
            EXPECT_NEAR(std::fabs(mesh->Normals()[v * 3 + 1]), 1.0, 1e-6) << "the cloth's normal";
            for (int k = 0; k < 2; ++k) {
                EXPECT_GE(mesh->UVPoints()[v * 2 + k], 0.0f);
                EXPECT_LE(mesh->UVPoints()[v * 2 + k], 1.0f);
            }
        }
        ASSERT_EQ(mesh->TextureEntries().size(), 1u);
        const float* t = mesh->TextureEntries().front().transform;
        // The indices 0, 5, 10 and 15 are the diagonal of the 4 × 4 matrix.
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(t[k], k % 5 == 0 ? 1.0f : 0.0f) << "identity transform";
    }
    // The seam's ribbon runs between its paired edges (x = 0 and x = 10),
    // 0.3 wide; the button is a ring of diameter 2 over vertex 12.
    const CMesh3d* seam = model->SubShape(0)->Mesh();
    // Vertices 0 and 1 are the two ends of one cross-section, so their distance is the ribbon's
    // width and their midpoint lies halfway between the paired edges.
    EXPECT_NEAR(length(seam->Positions(), seam->Positions() + 3), 0.3, 1e-5);
    EXPECT_NEAR((seam->Positions()[0] + seam->Positions()[3]) / 2, 5.0, 1e-5);
    const CMesh3d* ring = model->SubShape(2)->Mesh();
    const float* centre = model->Positions() + 12 * 3;
    for (int v = 0; v < ring->VertexCount(); ++v) {
        const float* p = ring->Positions() + v * 3;
        // The ring lies flat in the XZ plane, so a diameter of 2 puts each vertex 1 from the
        // centre there and 0.05 above or below it.
        EXPECT_NEAR(std::hypot(p[0] - centre[0], p[2] - centre[2]), 1.0, 1e-5);
        EXPECT_NEAR(std::fabs(p[1] - centre[1]), 0.05, 1e-5);
    }
}

TEST(ClothModel, GraphFindsRemovesAndKeepsOnlyModels)
{
    CSceneGraph3d graph;
    CClothModel* model = addCloth(graph, "Skirt", 2, 10.0, kFloor, Plane::Horizontal);
    const double centre[3] = {0, -20, 0};
    addSphere(graph, "Woman__Hip__Hip__Hip__812", 10.0, centre, 6, 8);
    EXPECT_EQ(graph.FindShape("Skirt")->Model(), model);
    EXPECT_EQ(graph.FindModel("Skirt"), model);
    EXPECT_EQ(graph.FindShape("nothing"), nullptr);
    graph.ClearSimulateFlags();
    EXPECT_FALSE(model->IsSimulated());
    // The sphere is a plain mesh without a cloth model, so it goes and the skirt stays.
    graph.RemoveNonModelShapes();
    EXPECT_EQ(graph.ShapeCount(), 1);
    EXPECT_EQ(graph.FindShape("Woman__Hip__Hip__Hip__812"), nullptr);
    graph.RemoveShape(graph.FindShape("Skirt"));
    EXPECT_EQ(graph.FindModel("Skirt"), nullptr);
    EXPECT_EQ(graph.ShapeCount(), 0);
}

TEST(ClothModel, LayersNeverGoBelowOne)
{
    CSceneGraph3d graph;
    CClothModel* model = addCloth(graph, "Skirt", 2, 10.0, kFloor, Plane::Horizontal);
    auto* panel = new CShape(&graph);
    panel->CreateMesh(CMesh3d::KindPanel)->SetPanel(model, {0, 1});
    model->AddPanel(panel);
    // The first entry spells out std::pair so that the list has an element type; the bare braces
    // after it could not supply one.
    for (const auto& [layer, expected] : {std::pair{0, 1}, {-3, 1}, {1, 1}, {5, 5}}) {
        panel->Mesh()->SetLayer(layer);
        EXPECT_EQ(panel->Mesh()->Layer(), expected) << layer;
    }
    // The last layer set was 5, so the shift would give -5 and is held at 1.
    model->ShiftLayers(-10);
    EXPECT_EQ(panel->Mesh()->Layer(), 1);
    // The shift starts from the held value 1, not from -5, and so gives 3.
    model->ShiftLayers(2);
    EXPECT_EQ(panel->Mesh()->Layer(), 3);
}
