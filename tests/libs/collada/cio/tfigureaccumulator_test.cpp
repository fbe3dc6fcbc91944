// The figure accumulator: merging bones, welding their seams, removing what
// no polygon uses, and writing the skinned mesh's objects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ciogeneratedfigure.h"
#include "ciotestdocument.h"
#include "ciovectormath.h"
#include "icio.h"

namespace {

// Positions the welds of the generated figure remove: each of its five welds
// joins one row of n + 1, but the arms hold on to the chest's two lower
// corners, which the chest itself gave up to the abdomen.
int figureTestWeldedAway(const CioGeneratedFigure& figure)
{
    // With one square a side this is 5 * 2 - 2 = 8, which leaves 16 of the 24 positions.
    return 5 * (figure.squares + 1) - 2;
}

// Two bones of one triangle each whose first vertices coincide; the second
// bone's corner there uses the given normals (one per corner of a fan of two triangles when two).
struct FigureTestPair : CioTestDocument {
    // Builds the two bones up to the point where a test adds its weld and calls Build; no weld is
    // added here.
    explicit FigureTestPair(std::vector<std::vector<float>> secondNormals)
    {
        document->CreateScene("scene", scene.Slot());
        *figure.Slot() = CioCreateFigureAccumulator(document);
        // Writing through Slot stores the pointer without counting it, so the reference is taken
        // by hand. The plain assignment used for the bones below needs no such step.
        figure->AddRef();
        for (int b = 0; b < 2; ++b) {
            CioSmartPtr<ICioNode> node;
            scene->CreateNode(b == 0 ? "upper" : "lower", node.Slot());
            CioSmartPtr<ICioPoserRig> rig;
            node->GetOrCreatePoserRig(rig.Slot());
            bones[b] = CioCreateBoneAccumulator(document);
            bones[b]->SetNode(node);
            nodes[b] = node;
            ICioGeometryAccumulator* geometry = bones[b]->GetGeometryAccumulator();
            const int material = geometry->FindOrAddMaterial("skin");
            // The upper triangle opens towards +y and the lower one towards -y, so the origin is
            // the only position they share.
            const float y = b == 0 ? 1.0f : -1.0f;
            const float xyz[] = {0, 0, 0, 1, y, 0, -1, y, 0};
            for (int v = 0; v < 3; ++v)
                geometry->AddPosition(xyz[3 * v], xyz[3 * v + 1], xyz[3 * v + 2]);
            // The upper bone always has the single normal (0, 0, 1); only the lower bone changes
            // between cases.
            const std::vector<std::vector<float>> normals = b == 0 ? std::vector<std::vector<float>>{{0, 0, 1}} : secondNormals;
            for (const std::vector<float>& n : normals)
                geometry->AddNormal(n[0], n[1], n[2]);
            // One triangle per normal, all over the same three positions. With two normals the
            // shared corner of the lower bone is therefore used with two different ones.
            for (int t = 0; t < int(normals.size()); ++t)
                geometry->AddTriangle(0, t, -1, 1, t, -1, 2, t, -1, material);
            // The bone gets the same three positions as its geometry, in the same order, so vertex
            // numbers agree between the two.
            bones[b]->SetVertexPositions(3, xyz);
            figure->AddBone(bones[b]);
        }
        figure->SetNode(nodes[0]);
    }
    // Members are destroyed before the base class, so these pointers are let go while the document
    // still exists.
    CioSmartPtr<ICioScene> scene;
    CioSmartPtr<ICioFigureAccumulator> figure;
    // Index 0 is "upper" and 1 is "lower", for the nodes and the bones alike.
    CioSmartPtr<ICioNode> nodes[2];
    CioSmartPtr<ICioBoneAccumulator> bones[2];
};

} // namespace

TEST(CioFigureAccumulator, RefusesNullBonesWeldsAndNodes)
{
    CioGeneratedFigure fixture(1);
    EXPECT_FALSE(fixture.figure->AddBone(nullptr));
    // The refused null bone has not taken a place in the list, so index 6 below is the first one
    // past the end.
    EXPECT_EQ(fixture.figure->GetBoneCount(), 6);
    EXPECT_EQ(fixture.figure->AddWeld(nullptr, fixture.nodes[0]), CIO_E_NULL_POINTER);
    EXPECT_EQ(fixture.figure->AddWeld(fixture.nodes[0], nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(fixture.figure->GetBone(6), nullptr);
    EXPECT_EQ(fixture.figure->GetMaterial(-1), nullptr);
    // An unknown symbol is an empty string and not null, whereas an unknown material is null.
    EXPECT_STREQ(fixture.figure->GetMaterialSymbol(9), "");
    EXPECT_TRUE(fixture.nodes[0]->IsJoint());

    CioSmartPtr<ICioFigureAccumulator> nodeless(CioCreateFigureAccumulator(fixture.document));
    EXPECT_FALSE(nodeless->Build());
    // A bone without node cannot be merged.
    CioSmartPtr<ICioFigureAccumulator> figure(CioCreateFigureAccumulator(fixture.document));
    // The figure has its node this time, so the failure comes from the bone alone.
    figure->SetNode(fixture.nodes[0]);
    figure->AddBone(CioSmartPtr<ICioBoneAccumulator>(CioCreateBoneAccumulator(fixture.document)));
    EXPECT_FALSE(figure->Build());
}

TEST(CioFigureAccumulator, WeldsSeamsOnlyWhereSwitchToleranceAndBothBonesAllow)
{
    struct Case {
        const char* name;
        bool weld;
        float tolerance;
        bool strayWelds; // welds whose weld or target node has no bone, in place of the figure's
        bool welded;
    };
    // Each case after the first changes one condition, and each one alone is enough to keep all
    // positions.
    const Case cases[] = {
        {"default", true, 0.0001f, false, true},
        {"switch off", false, 0.0001f, false, false},
        {"tolerance 0", true, 0.0f, false, false},
        {"no bone on one side", true, 0.0001f, true, false},
    };
    for (const Case& c : cases) {
        CioGeneratedFigure fixture(2);
        if (c.strayWelds) {
            CioGeneratedFigure other(1);
            // The new figure takes over the same bones, so the expected counts stay the same and
            // only the welds differ.
            CioSmartPtr<ICioFigureAccumulator> figure(CioCreateFigureAccumulator(fixture.document));
            figure->SetNode(fixture.nodes[0]);
            for (std::size_t i = 0; i < fixture.bones.size(); ++i)
                figure->AddBone(fixture.bones[i]);
            // First the second node has no bone in this figure, then the first node has none;
            // neither pair may be welded.
            figure->AddWeld(fixture.nodes[1], other.nodes[0]);
            figure->AddWeld(other.nodes[2], fixture.nodes[1]);
            fixture.figure = figure;
        }
        // Both settings have to come before Build, which does its work only once.
        fixture.figure->SetWeld(c.weld);
        fixture.figure->SetWeldTolerance(c.tolerance);
        ASSERT_TRUE(fixture.figure->Build()) << c.name;
        const int all = int(fixture.bones.size()) * fixture.verticesPerPiece();
        EXPECT_EQ(fixture.figure->GetGeometryAccumulator()->GetPositionCount(),
                  c.welded ? all - figureTestWeldedAway(fixture) : all)
            << c.name;
        // The map has one entry for each position before removal, so its size does not depend on
        // the welds.
        EXPECT_EQ(fixture.figure->GetPositionMapCount(), all) << c.name;
        // Welding redirects polygon corners to other positions and removes no polygon.
        EXPECT_EQ(fixture.figure->GetGeometryAccumulator()->GetPolygonCount(), fixture.quadCount()) << c.name;
    }
}

TEST(CioFigureAccumulator, RemovedPositionsMapToMinusOneAndTheirDeltasAreDropped)
{
    CioGeneratedFigure fixture(1); // four vertices a piece, the first two of each child on its parent
    // A smile spanning the chest (piece 2) and the head (piece 3): one delta
    // on the head's welded first vertex, one on its free third vertex. No
    // bone's morphs were given a vertex count: merging counts each bone's
    // positions, so the deltas still land after the bones before them.
    for (int piece : {2, 3}) {
        ICioMorphAccumulator* morphs = fixture.bones[std::size_t(piece)]->GetMorphAccumulator();
        CioSmartPtr<ICioMorphTarget> target;
        ASSERT_EQ(morphs->AddTarget("smile", "Smile", target.Slot(), 0, 4), CIO_OK);
        // The chest's delta is on its vertex 3, a corner that stays; the head's is on vertex 0,
        // which its weld takes away.
        target->AddDelta(piece == 2 ? 3 : 0, 0, 0, 1);
        if (piece == 3)
            target->AddDelta(2, 0, 0, 2);
    }
    // A blink only on the head's welded vertex.
    CioSmartPtr<ICioMorphTarget> blink;
    fixture.bones[3]->GetMorphAccumulator()->AddTarget("blink", "Blink", blink.Slot(), 0, 4);
    // Vertex 1 is the other corner in the head's welded row, so this target loses its only delta.
    blink->AddDelta(1, 1, 0, 0);
    ASSERT_TRUE(fixture.figure->Build());

    const int* map = fixture.figure->GetPositionMap();
    ASSERT_EQ(fixture.figure->GetPositionMapCount(), 24);
    // Hip 0..3 stay; the abdomen's first two (4, 5) are welded away.
    EXPECT_EQ(std::vector<int>(map, map + 8), (std::vector<int>{0, 1, 2, 3, -1, -1, 4, 5}));
    // The chest gave its first two corners up to the abdomen, but the arms still use them, so they
    // stay as 6 and 7. The head's first two are used by nobody and become -1.
    EXPECT_EQ(std::vector<int>(map + 8, map + 16), (std::vector<int>{6, 7, 8, 9, -1, -1, 10, 11}));
    ICioMorphAccumulator* morphs = fixture.figure->GetMorphAccumulator();
    ASSERT_EQ(morphs->GetTargetCount(), 2);
    ICioMorphTarget* smile = morphs->GetTarget(0);
    // Three deltas went in. The head's first one sits at 3 * 4 + 0 = 12, which maps to -1, and is
    // dropped.
    ASSERT_EQ(smile->GetDeltaCount(), 2);
    // The place in the map is piece * 4 + vertex: 2 * 4 + 3 = 11 for the chest and 3 * 4 + 2 = 14
    // for the head.
    EXPECT_EQ(smile->GetDeltaIndices()[0], map[11]);
    EXPECT_EQ(smile->GetDeltaIndices()[1], map[14]);
    // Three floats belong to each delta, so element 5 is the z of the second one.
    EXPECT_EQ(smile->GetDeltaPositions()[5], 2.0f);
    // A target that has lost all its deltas stays in the list, empty, so target numbers do not
    // shift.
    EXPECT_EQ(morphs->GetTarget(1)->GetDeltaCount(), 0);
    EXPECT_FALSE(morphs->GetTarget(1)->HasDeltas());
}

TEST(CioFigureAccumulator, KeepsEveryPositionWhenRemovalIsOff)
{
    CioGeneratedFigure fixture(1);
    fixture.figure->SetRemoveUnreferenced(false);
    ASSERT_TRUE(fixture.figure->Build());
    // Without removal nothing is renumbered and there is no map, so code reading it has to allow
    // for a count of 0.
    EXPECT_EQ(fixture.figure->GetPositionMapCount(), 0);
    // Six pieces of four vertices: the welded positions are no longer used, but they remain.
    EXPECT_EQ(fixture.figure->GetGeometryAccumulator()->GetPositionCount(), 24);
}

TEST(CioFigureAccumulator, AveragesNormalsOnlyWhereBothSidesHadOne)
{
    struct Case {
        const char* name;
        std::vector<std::vector<float>> lowerNormals;
        float upperNormal[3];
    };
    // The normalised mean of (0, 0, 1) and (1, 0, 0) has this value, about 0.707, in x and z.
    const float half = std::sqrt(0.5f);
    // With two normals at the lower corner there is no single one to average with, so the upper
    // normal stays (0, 0, 1).
    const Case cases[] = {
        {"one normal each", {{1, 0, 0}}, {half, 0, half}},
        {"two normals below", {{1, 0, 0}, {0, 1, 0}}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        FigureTestPair fixture(c.lowerNormals);
        fixture.figure->AddWeld(fixture.nodes[0], fixture.nodes[1]);
        ASSERT_TRUE(fixture.figure->Build()) << c.name;
        ICioGeometryAccumulator* geometry = fixture.figure->GetGeometryAccumulator();
        // Three positions from each bone, less the one origin that was welded away.
        EXPECT_EQ(geometry->GetPositionCount(), 5) << c.name;
        // The upper bone is merged first and has one normal, so the first three floats are that
        // normal.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(geometry->GetNormals()[axis], c.upperNormal[axis], 1e-6) << c.name << " " << axis;
    }
}

TEST(CioFigureAccumulator, BuildsOnceAndKeepsTheFirstBoundMaterialPerSymbol)
{
    CioGeneratedFigure fixture(1);
    CioSmartPtr<ICioMaterial> late;
    fixture.document->CreateMaterial("late", late.Slot());
    // A second material for a symbol that is already bound. Merging keeps the one it met first and
    // ignores this one.
    fixture.bones[1]->AddMaterial(late, "skin");
    ASSERT_TRUE(fixture.figure->Build());
    const int positions = fixture.figure->GetGeometryAccumulator()->GetPositionCount();
    // The second call reports success without merging again; otherwise the positions would have
    // grown.
    ASSERT_TRUE(fixture.figure->Build());
    EXPECT_EQ(fixture.figure->GetGeometryAccumulator()->GetPositionCount(), positions);
    ASSERT_EQ(fixture.figure->GetMaterialCount(), 2);
    EXPECT_STREQ(fixture.figure->GetMaterialSymbol(0), "skin");
    EXPECT_EQ(fixture.figure->GetMaterial(0), fixture.skin.Get());
    EXPECT_STREQ(fixture.figure->GetMaterialSymbol(1), "cloth");
    for (const CioSmartPtr<ICioBoneAccumulator>& bone : fixture.bones)
        EXPECT_TRUE(bone->IsMerged());
    // The bone's index counts the positions before removal: 2 * 4 + 0 = 8. In the finished mesh
    // this vertex is number 6, as the position map tells.
    EXPECT_EQ(fixture.bones[2]->GetVertexIndex(0), 8);
    // Each of the six bones leaves one facet group in the merged mesh, so a polygon can still be
    // traced to its bone.
    EXPECT_EQ(fixture.figure->GetGeometryAccumulator()->GetFacetGroupCount(), 6);
    EXPECT_STREQ(fixture.figure->GetGeometryAccumulator()->GetFacetGroupName(4), "lArm");
}

TEST(CioFigureAccumulator, MovesTheMeshToTheRigOrigin)
{
    CioGeneratedFigure fixture(1);
    // The origin has to be set before Build, which subtracts it from the positions; x becomes 0 -
    // 0.5 = -0.5.
    fixture.nodes[0]->GetPoserRig()->SetOrigin(0.5f, 1, 2);
    ASSERT_TRUE(fixture.figure->Build());
    const float* xyz = fixture.figure->GetGeometryAccumulator()->GetPositions();
    EXPECT_EQ(xyz[0], -0.5f);
    EXPECT_EQ(xyz[1], -1.0f);
    EXPECT_EQ(xyz[2], -2.0f);
}

TEST(CioFigureAccumulator, WritesTheSkinnedMeshObjectsEachTime)
{
    CioGeneratedFigure fixture(1);
    CioSmartPtr<ICioMorph> morph;
    CioSmartPtr<ICioSkin> skin;
    CioSmartPtr<ICioSkinInstance> instance;
    // Build is not called first: Write does it when needed. The last argument says whether the
    // skin gets joints.
    ASSERT_TRUE(fixture.figure->Write(morph.Slot(), skin.Slot(), instance.Slot(), false));
    EXPECT_EQ(morph.Get(), nullptr); // no targets, no morph
    ASSERT_TRUE(skin && instance);
    // The ids are made from the id of the figure's node, "hip", and a suffix for each kind of
    // object.
    EXPECT_STREQ(skin->GetId(), "hip-skin");
    EXPECT_EQ(skin->GetGeometryTarget(), fixture.document->FindGeometry("hip-geom"));
    EXPECT_EQ(skin->GetJointCount(), 0); // without joints
    // Without joints the skin also has no vertex weights and no welds, only its geometry.
    EXPECT_EQ(skin->GetVertexCount(), 0);
    EXPECT_EQ(skin->GetWeldCount(), 0);
    ICioNode* holder = instance->GetNode();
    ASSERT_NE(holder, nullptr);
    EXPECT_STREQ(holder->GetId(), "hip-skinInstance");
    // The instance does not sit on the hip itself but on a new child node of it.
    EXPECT_EQ(holder->GetParent(), fixture.nodes[0].Get());
    EXPECT_EQ(instance->GetMaterialBindingCount(), 2);

    // A separate slot keeps the first skin alive for the comparison below.
    CioSmartPtr<ICioSkin> second;
    ASSERT_TRUE(fixture.figure->Write(morph.Slot(), second.Slot(), instance.Slot(), true));
    EXPECT_NE(second.Get(), skin.Get());
    // Writing again adds a new skin and a new geometry and replaces nothing, although the merged
    // mesh is the same.
    EXPECT_EQ(fixture.document->GetSkinCount(), 2);
    EXPECT_EQ(fixture.document->GetGeometryCount(), 2);
    EXPECT_EQ(fixture.nodes[0]->GetChildCount(), 3); // abdomen and two skin-instance nodes
    EXPECT_EQ(second->GetJointCount(), 6);
    EXPECT_EQ(second->GetWeldCount(), 5);
    // The weights follow the mesh after removal: one vertex for each remaining position, not for
    // each of the original 24.
    EXPECT_EQ(second->GetVertexCount(), fixture.figure->GetGeometryAccumulator()->GetPositionCount());
}

TEST(CioFigureAccumulator, WriteFailsForANodeOutsideAnyDocument)
{
    CioGeneratedFigure fixture(1);
    CioSmartPtr<ICioFigureAccumulator> figure(CioCreateFigureAccumulator(fixture.document));
    CioSmartPtr<ICioSkin> skin;
    // The figure was never given a node, so nothing is written and the skin's slot stays null. The
    // other two results are not asked for and may be null.
    EXPECT_FALSE(figure->Write(nullptr, skin.Slot(), nullptr, true));
    EXPECT_EQ(skin.Get(), nullptr);
}

TEST(CioVectorMath, LengthAndNormalisation)
{
    float v[3] = {3, 0, 4};
    EXPECT_EQ(CioVectorLength(v), 5.0f);
    // The result is the factor applied, 1 / 5 = 0.2, and not the length. The vector is changed in
    // place.
    EXPECT_EQ(CioNormalizeVector(v), 0.2f);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_FLOAT_EQ(v[2], 0.8f);
    float zero[3] = {0, 0, 0};
    // A zero vector has no direction: the factor is 0 and the vector stays zero, with no division
    // by its length.
    EXPECT_EQ(CioNormalizeVector(zero), 0.0f);
    EXPECT_EQ(zero[0], 0.0f);
}
