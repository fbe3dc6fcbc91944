/*
 * Builds the small fixed scene that the render tests draw. Mesh builders make the plane and the
 * sphere, each mesh is wrapped in a matte object and then in a node, and buildShadowScene adds the
 * nodes, a light and a camera to the caller's scene. The returned struct holds the same pointers
 * that were added, so a test can pass them to a renderer one by one.
 */
#include "oxdelightrenderscene.h"

#include "oxbasiccamera.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxmeshface.h"
#include "oxmeshobject.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxspotlight.h"

#include <cmath>

namespace oxtest {
namespace {

// The mesh painted in one matte colour.
OxObject* makePaintedObject(const QString& name, OxPolyMesh* mesh, const QColor& color)
{
    auto* material = new OxDefaultMaterial(name + QStringLiteral("Paint"));
    material->setDiffuseColor(color);
    material->setSpecularStrength(0.0f);
    return makeMeshObject(QStringLiteral("object"), QStringLiteral("shape"), mesh, {material});
}

OxNode* makeMeshNode(const QString& name, OxObject* object)
{
    auto* node = new OxNode(name);
    node->setObject(object);
    return node;
}

OxPolyMesh* makePlane(float half)
{
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    // Counter-clockwise seen from above, so the face normal points to +Y, towards the light and
    // camera.
    const float corners[4][2] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
    for (const auto& c : corners) {
        mesh->addVertex(OxVec3(c[0], 0.0f, c[1]));
        // Appended in vertex order, so one index fits both lists. With half 15, corner (-15, 15)
        // gets UV (0, 0) and (15, -15) gets (1, 1).
        uvs->appendPnt2Value(OxPnt2(c[0] > 0 ? 1.0f : 0.0f, c[1] > 0 ? 0.0f : 1.0f));
    }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    // Index 0 is the single material that makePaintedObject supplies.
    mesh->activateMaterial(0);
    oxtest::addFace(*mesh, {0, 1, 2, 3}, true);
    mesh->finishEdit();
    return mesh;
}

// Needs at least one ring and three segments. It lays out rings + 1 rows of vertices: 16 and 24
// give 17 * 24 = 408 vertices and 384 faces. Each pole is a whole row at one point, so the quads
// there collapse to triangles.
OxPolyMesh* makeSphere(float radius, int rings, int segments)
{
    auto* mesh = new OxPolyMesh;
    const float pi = 3.14159265f;
    for (int r = 0; r <= rings; ++r) {
        const float phi = pi * float(r) / float(rings);
        for (int s = 0; s < segments; ++s) {
            const float theta = 2.0f * pi * float(s) / float(segments);
            mesh->addVertex(OxVec3(radius * std::sin(phi) * std::cos(theta), radius * std::cos(phi),
                                   radius * std::sin(phi) * std::sin(theta)));
        }
    }
    mesh->beginEdit(true);
    mesh->activateMaterial(0);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // Wraps the last segment to the first: with 24 segments, 23 joins 0.
            const int next = (s + 1) % segments;
            oxtest::addFace(*mesh, {r * segments + s, r * segments + next, (r + 1) * segments + next, (r + 1) * segments + s});
        }
    }
    mesh->finishEdit();
    return mesh;
}

} // namespace

OxObject* makeGroundObject()
{
    return makePaintedObject(QStringLiteral("Ground"), makePlane(15.0f), QColor(60, 220, 60));
}

ShadowScene buildShadowScene(OxScene& scene)
{
    ShadowScene built;
    built.plane = makeMeshNode(QStringLiteral("Ground"), makeGroundObject());
    scene.addNode(built.plane);
    built.sphere = makeMeshNode(QStringLiteral("Ball"),
                                makePaintedObject(QStringLiteral("Ball"), makeSphere(2.0f, 16, 24), QColor(220, 40, 40)));
    // With radius 2 the lowest point is at y = 1, clear of the plane.
    built.sphere->getYPosControl()->setValue(3.0f);
    scene.addNode(built.sphere);

    // Lights and cameras look along their local -Z; turned about X by -90
    // degrees they look straight down.
    built.light = new OxSpotLight(QStringLiteral("Key"));
    // The light's name shows up in output: a test expects the kept map as scene_Key.shd.
    built.light->setShadowType(OxLight::ShadowMap);
    built.light->getSpreadAngleControl()->setValue(140.0f);
    // From (12, 12, 0) the ray through the sphere's centre (0, 3, 0) meets the plane at x = -4.
    built.light->getXPosControl()->setValue(12.0f);
    built.light->getYPosControl()->setValue(12.0f);
    built.light->getXRotControl()->setValue(-90.0f);
    scene.addNode(built.light);

    built.camera = new OxBasicCamera(OxCamera::Perspective, QStringLiteral("Top"), QStringLiteral("Top"));
    built.camera->getYPosControl()->setValue(40.0f);
    built.camera->getXRotControl()->setValue(-90.0f);
    // The plane is 40 units away and the sphere's top 35, both inside this range.
    built.camera->setClippingPlanes(1.0f, 200.0f);
    scene.addNode(built.camera);
    return built;
}

} // namespace oxtest
