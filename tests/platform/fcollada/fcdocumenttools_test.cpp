/*
 * Builds small documents in memory, runs the axis and length standardisation on them in place, and
 * compares geometry read before with geometry read after. The first test works on world positions,
 * so it does not matter how the change is shared out between node transforms, vertex data and skin
 * matrices. The others check splines and surfaces value by value, a document that needs no change,
 * and how a controller switches between morph and skin. Entities are made through the document's
 * libraries, and the raw pointers kept by the tests are used while that document is alive.
 */
#include "fcdocumenttools.h"

#include <gtest/gtest.h>
#include <vector>

#include "fcdasset.h"
#include "fcdcontroller.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrynurbssurface.h"
#include "fcdgeometrypsurface.h"
#include "fcdgeometrysource.h"
#include "fcdgeometryspline.h"
#include "fcdmorphcontroller.h"
#include "fcdmorphtarget.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcdskincontroller.h"
#include "fcdspline.h"
#include "fcdtrotation.h"
#include "fcdtscale.h"
#include "fcdttranslation.h"

namespace {

// Every vertex's world position: rigidly under the root node, and skinned
// to the joint through the bind-shape and inverse bind matrices.
struct WorldPositions {
    std::vector<FMVector3> rigid, skinned;
};

// Reads the current state of the nodes, mesh and skin, so the same call before and after a
// conversion gives two comparable snapshots. Precondition: the mesh has a POSITION source of three
// floats per vertex and the skin has a joint 0, which is taken to carry the full weight of the
// vertices.
WorldPositions worldPositions(FCDSceneNode* root, FCDSceneNode* joint, FCDGeometryMesh* mesh, FCDSkinController* skin)
{
    WorldPositions result;
    const std::vector<float>& data = mesh->FindSourceByType(FUDaeGeometryInput::POSITION)->GetData();
    // Applied right to left: bind shape moves the vertex into bind space, the inverse bind matrix
    // into joint space, and the joint's world transform out to the scene. Another order would give
    // other positions.
    const FMMatrix44 skinning =
        joint->CalculateWorldTransform() * skin->GetJoint(0).bindPoseInverse * skin->GetBindShapeTransform();
    // Testing i + 2 keeps the three reads inside the data and skips an incomplete last triple.
    for (size_t i = 0; i + 2 < data.size(); i += 3) {
        const FMVector3 v(data[i], data[i + 1], data[i + 2]);
        result.rigid.push_back(root->CalculateWorldTransform().TransformCoordinate(v));
        result.skinned.push_back(skinning.TransformCoordinate(v));
    }
    return result;
}

TEST(FCDocumentToolsTest, AZUpDocumentStandardisedToYUpKeepsWorldPositionsUpToTheRotation)
{
    FCDocument document;
    document.GetAsset()->SetUpAxis(FMVector3::ZAxis());

    FCDSceneNode* root = document.GetVisualSceneLibrary()->AddEntity();
    static_cast<FCDTTranslation*>(root->AddTransform(FCDTransform::TRANSLATION))->SetTranslation({1, 2, 3});
    static_cast<FCDTRotation*>(root->AddTransform(FCDTransform::ROTATION))->SetAngleAxis({{1, 1, 0}, 30});
    // Unequal scale under a rotation about a slanted axis makes the order and the axes of the
    // transforms matter. With a uniform scale, a conversion that failed to swap the Y and Z
    // factors would go unnoticed.
    static_cast<FCDTScale*>(root->AddTransform(FCDTransform::SCALE))->SetScale({1, 2, 3});
    FCDSceneNode* joint = root->AddChildNode();
    joint->SetDaeId("joint");
    static_cast<FCDTTranslation*>(joint->AddTransform(FCDTransform::TRANSLATION))->SetTranslation({0, 0, 2});
    static_cast<FCDTRotation*>(joint->AddTransform(FCDTransform::ROTATION))->SetAngleAxis({{0, 0, 1}, 45});

    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
    FCDGeometryMesh* mesh = geometry->CreateMesh();
    mesh->AddVertexSource(FUDaeGeometryInput::POSITION)->SetData({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 2, -1, 5}, 3);
    mesh->AddSource(FUDaeGeometryInput::NORMAL)->SetData({0, 0, 1}, 3);

    FCDController* controller = document.GetControllerLibrary()->AddEntity();
    FCDSkinController* skin = controller->CreateSkinController();
    skin->SetTarget(geometry);
    skin->SetBindShapeTransform(FMMatrix44::TranslationMatrix({0, 0, 1}));
    skin->AddJoint("joint", FMMatrix44::TranslationMatrix({0.5f, 0, -2}));
    // One entry per vertex: the POSITION data holds 15 floats, which is 5 vertices.
    skin->SetInfluenceCount(5);

    // Must be taken before the conversion, which changes these same objects in place.
    const WorldPositions before = worldPositions(root, joint, mesh, skin);
    FCDocumentTools::StandardizeUpAxisAndLength(&document, FMVector3::YAxis(), 0.0f);
    const WorldPositions after = worldPositions(root, joint, mesh, skin);

    // The expected turn is -90 degrees about X: old up (0, 0, 1) becomes (0, 1, 0), and (1, 2, 3)
    // becomes (1, 3, -2).
    auto zUpToYUp = [](const FMVector3& v) { return FMVector3(v.x, v.z, -v.y); };
    ASSERT_EQ(after.rigid.size(), before.rigid.size());
    for (size_t i = 0; i < before.rigid.size(); ++i) {
        EXPECT_TRUE(after.rigid[i].IsEquivalent(zUpToYUp(before.rigid[i]), 1e-4f)) << "rigid vertex " << i;
        EXPECT_TRUE(after.skinned[i].IsEquivalent(zUpToYUp(before.skinned[i]), 1e-4f)) << "skinned vertex " << i;
    }
    const std::vector<float>& normal = mesh->FindSourceByType(FUDaeGeometryInput::NORMAL)->GetData();
    EXPECT_EQ(FMVector3(normal[0], normal[1], normal[2]), FMVector3(0, 1, 0));
    EXPECT_EQ(document.GetAsset()->GetUpAxis(), FMVector3::YAxis());
    EXPECT_EQ(document.GetAsset()->GetUnitConversionFactor(), 1.0f); // lengths untouched
}

TEST(FCDocumentToolsTest, SplinesAndSurfacesTurnWithTheAxisButNotTheirParameterSpace)
{
    FCDocument document;
    document.GetAsset()->SetUpAxis(FMVector3::ZAxis());
    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
    FCDSpline* spline = geometry->CreateSpline()->AddSpline();
    FCDSpline::ControlVertex& vertex = spline->AddControlVertex(FUDaeInterpolation::BEZIER, {1, 2, 3});
    vertex.inTangent = {0, 0, 1};
    vertex.outTangent = {0, 1, 0};
    // The spline stays in use after the surface is made at level 1, so both have to live side by
    // side in one geometry.
    geometry->InsertLevel(1);
    FCDGeometryNURBSSurface* surface = geometry->CreatePSurface(1)->AddSurface();
    surface->GetControlVertices() = {{1, 2, 3}};
    // Texture surface and trim points are coordinates on the surface, not in space. Turning them
    // with the axis would move the texture and the trim across the surface.
    surface->GetOrCreateTextureSurface()->GetControlVertices() = {{0.5f, 0.25f, 0}};
    surface->AddTrim(surface->AddTrimGroup())->AddControlVertex(FUDaeInterpolation::LINEAR, {0.5f, 0.5f, 0});

    FCDocumentTools::StandardizeUpAxisAndLength(&document, FMVector3::YAxis());
    const FCDSpline::ControlVertex& turned = spline->GetControlVertices()[0];
    EXPECT_TRUE(turned.position.IsEquivalent({1, 3, -2}, 1e-6f));
    EXPECT_TRUE(turned.inTangent.IsEquivalent({0, 1, 0}, 1e-6f));
    EXPECT_TRUE(turned.outTangent.IsEquivalent({0, 0, -1}, 1e-6f));
    EXPECT_TRUE(surface->GetControlVertices()[0].IsEquivalent({1, 3, -2}, 1e-6f));
    // Compared exactly, unlike the turned points above, because these values must not be computed
    // on at all.
    EXPECT_EQ(surface->GetTextureSurface()->GetControlVertices()[0], FMVector3(0.5f, 0.25f, 0));
    EXPECT_EQ(surface->GetTrimGroup(0)->GetSpline(0)->GetControlVertices()[0].position, FMVector3(0.5f, 0.5f, 0));
}

TEST(FCDocumentToolsTest, AYUpDocumentIsLeftAsItIs)
{
    FCDocument document;
    FCDSceneNode* root = document.GetVisualSceneLibrary()->AddEntity();
    static_cast<FCDTTranslation*>(root->AddTransform(FCDTransform::TRANSLATION))->SetTranslation({1, 2, 3});
    // The up axis was not set here, so the test also relies on a new document being Y-up.
    FCDocumentTools::StandardizeUpAxisAndLength(&document, FMVector3::YAxis());
    EXPECT_EQ(root->CalculateWorldTransform().GetTranslation(), FMVector3(1, 2, 3));
}

TEST(FCDControllerTest, SkinOrMorphMadeOnDemand)
{
    FCDocument document;
    FCDController* controller = document.GetControllerLibrary()->AddEntity();
    EXPECT_FALSE(controller->IsSkin());
    FCDGeometry* base = document.GetGeometryLibrary()->AddEntity();
    FCDMorphController* morph = controller->CreateMorphController();
    // A second call hands back the existing morph, so targets already added to it are not lost.
    EXPECT_EQ(controller->CreateMorphController(), morph);
    morph->SetBaseTarget(base);
    morph->SetMethod(FCDMorphController::RELATIVE);
    FCDMorphTarget* target = morph->AddTarget();
    target->SetGeometry(document.GetGeometryLibrary()->AddEntity());
    target->GetWeight() = 0.5f;
    EXPECT_EQ(controller->GetBaseTarget(), base);
    EXPECT_TRUE(controller->IsMorph());

    FCDSkinController* skin = controller->CreateSkinController(); // replaces the morph
    EXPECT_FALSE(controller->IsMorph());
    // The URI is set before a geometry with that id exists. The target therefore has to be
    // resolved when it is asked for, not when the URI is stored.
    skin->SetTargetUri(FUUri("#later"));
    FCDGeometry* later = document.GetGeometryLibrary()->AddEntity();
    later->SetDaeId("later");
    EXPECT_EQ(controller->GetBaseTarget(), later);
    // Makes room for vertices 0 and 1, so it has to come before the influences. Index 7 lies
    // outside that range and must leave vertex 1 with its single entry.
    skin->SetInfluenceCount(2);
    skin->AddInfluence(1, 0, 0.25f);
    skin->AddInfluence(7, 0, 1.0f); // no such vertex
    EXPECT_EQ(skin->GetVertexInfluence(1).size(), 1u);
    EXPECT_EQ(skin->GetVertexInfluence(1)[0].second, 0.25f);
    // Cleared first, so that a set flag below can come from the bind-shape setter alone.
    skin->ResetDirtyFlag();
    skin->SetBindShapeTransform(FMMatrix44::TranslationMatrix({1, 0, 0}));
    EXPECT_TRUE(skin->IsDirty());
}

} // namespace
