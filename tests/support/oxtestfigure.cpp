/*
 * Builds box meshes for tests, from a single box to a two-box figure. Each public function fills a
 * mesh through addBox between beginEdit and finishEdit, then passes it to makeMeshObject with a
 * material list, in which addBox's material number is the position. Only addTestFigure goes on to
 * make a node and add it to oxScene.
 */
#include "oxtestfigure.h"

#include "oxdefaultmaterial.h"
#include "oxmeshobject.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"

namespace {

// Adds an axis-aligned box of six quads, outward facing, into `material`.
void addBox(OxPolyMesh& mesh, const OxVec3& lo, const OxVec3& hi, int material)
{
    // Corner numbers are relative to the box, so a second box in the same mesh starts at vertex 8.
    const int first = mesh.getNumVertices();
    // Bit 1 of the corner number picks the high x, 2 the high y, 4 the high z: corner 5 is (hi.x,
    // lo.y, hi.z).
    for (int corner = 0; corner < 8; ++corner)
        mesh.addVertex(OxVec3((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z));
    // Corners run counter-clockwise seen from outside; reversing a row would turn that face
    // inward.
    static const int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    mesh.activateMaterial(material);
    for (const auto& face : kFaces) {
        mesh.startFace();
        for (int corner : face)
            mesh.addFaceEdge(first + corner);
        mesh.finishFace();
    }
}

OxDefaultMaterial* makeMaterial(const QString& name, const QColor& colour)
{
    auto* material = new OxDefaultMaterial(name);
    material->setDiffuseColor(colour);
    return material;
}

} // namespace

namespace oxtest {

OxNode* addTestFigure(const QString& label, float height, const QColor& bodyColour, const QColor& headColour)
{
    // A height of 100 gives a body about 33.3 wide and 80 tall, and a head 20 wide from 80 to 100.
    const float half = height / 6.0f;
    const float bodyTop = height * 0.8f;
    auto* mesh = new OxPolyMesh;
    mesh->beginEdit(true);
    addBox(*mesh, OxVec3(-half, 0.0f, -half * 0.5f), OxVec3(half, bodyTop, half * 0.5f), 0);
    addBox(*mesh, OxVec3(-half * 0.6f, bodyTop, -half * 0.5f), OxVec3(half * 0.6f, height, half * 0.5f), 1);
    mesh->finishEdit();
    OxObject* object =
        makeMeshObject(QStringLiteral("Figure"), QStringLiteral("Figure"), mesh,
                       {makeMaterial(QStringLiteral("Body"), bodyColour), makeMaterial(QStringLiteral("Head"), headColour)});
    auto* node = new OxNode(label);
    node->setLabel(label);
    node->setObject(object);
    oxScene->addNode(node);
    return node;
}

OxObject* makeBoxObject(const QString& name, const OxVec3& lo, const OxVec3& hi, const QColor& colour)
{
    auto* mesh = new OxPolyMesh;
    mesh->beginEdit(true);
    addBox(*mesh, lo, hi, 0);
    mesh->finishEdit();
    return makeMeshObject(name, name, mesh, {makeMaterial(name, colour)});
}

} // namespace oxtest
