/*
 * Builds the props, figures and garments that the drape tests put into the open scene. Spheres and
 * sheets fill a row-by-row grid of vertices and UV points and share addGridFaces for their quads.
 * makeSheet hands its finished shape to bindGarment, which sets up the node, modifier, panels and
 * stitches and then binds the simulation data to the engine. The builders add their nodes to the
 * scene themselves, directly or under a given parent, so a caller may ignore what they return.
 */
#include "drapescene.h"

#include "cclothmodel.h"
#include "oco.h"
#include "ocomodifier.h"
#include "opanel.h"
#include "optclothmesh.h"
#include "optclothnodedata.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "ostitch.h"
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <cmath>

namespace oxtest {

namespace {

// Each corner number is used for vertex and UV point alike, so the mesh needs one UV point per
// vertex in the same order. Call it between beginEdit and finishEdit.
void addFace(OxPolyMesh& mesh, std::initializer_list<int> corners)
{
    mesh.startFace();
    for (int corner : corners)
        mesh.addFaceEdge(corner, corner);
    mesh.finishFace();
}

// Quads over a grid of `columns` × `rows` vertices laid out row by row.
void addGridFaces(OxPolyMesh& mesh, int columns, int rows)
{
    mesh.beginEdit(true);
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            // With 3 columns, the quad at r = 0, c = 1 has the corners 1, 2, 5, 4, going round its
            // outline.
            const int a = r * columns + c;
            addFace(mesh, {a, a + 1, a + columns + 1, a + columns});
        }
    mesh.finishEdit();
}

OxPolyMesh* boxMesh()
{
    auto* mesh = new OxPolyMesh;
    mesh->setVertexArray(8);
    // The bits of i are the coordinates: bit 0 is x, bit 1 is y and bit 2 is z, so vertex 5 is (1,
    // 0, 1).
    for (int i = 0; i < 8; ++i)
        mesh->setVertex(i, OxVec3(float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)));
    mesh->beginEdit(true);
    for (auto face :
         {std::initializer_list<int>{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}}) {
        // addFace doesn't fit here, as it passes UV numbers and the box has no UV set.
        mesh->startFace();
        for (int corner : face)
            mesh->addFaceEdge(corner);
        mesh->finishFace();
    }
    mesh->finishEdit();
    return mesh;
}

} // namespace

OxNode* addSphere(const QString& label, float radius, const OxVec3& centre, int columns, int rows)
{
    auto* mesh = new OxPolyMesh;
    mesh->setVertexArray(columns * rows);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Row 0 is the pole at +Y and the last row the one at -Y. The last column lies on the
            // first but has u = 1 instead of 0, so the texture doesn't run backwards across the
            // seam. Both counts must be at least 2, or this divides by zero.
            const double theta = M_PI * r / (rows - 1), phi = 2 * M_PI * c / (columns - 1);
            mesh->setVertex(r * columns + c,
                            centre + OxVec3(float(radius * std::sin(theta) * std::cos(phi)), float(radius * std::cos(theta)),
                                            float(radius * std::sin(theta) * std::sin(phi))));
            uvs->appendPnt2Value(OxPnt2(float(c) / (columns - 1), float(r) / (rows - 1)));
        }
    mesh->addUVSet(uvs);
    addGridFaces(*mesh, columns, rows);
    return addMeshNode<OxNode>(label, mesh, nullptr);
}

OxNode* addBox(const QString& label, OxNode* parent)
{
    return addMeshNode<OxNode>(label, boxMesh(), parent);
}

OxNode* addShapelessNode(const QString& label)
{
    auto* node = new OxNode(label);
    node->setLabel(label);
    oxScene->addNode(node);
    return node;
}

OxSkeleton* addFigure(const QString& label)
{
    auto* figure = new OxSkeleton(label);
    figure->setLabel(label);
    oxScene->addNode(figure);
    addMeshNode<OxBone>(QStringLiteral("Hip"), boxMesh(), figure);
    addMeshNode<OxBone>(QStringLiteral("Chest"), boxMesh(), figure);
    return figure;
}

Garment makeSheet(const QString& label, int side, float size, float height, const QString& panel)
{
    auto* shape = new OptClothShape;
    OptClothMesh* mesh = shape->getClothMesh();
    mesh->setVertexArray(side * side);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            // Needs a side of at least 2. With side 21 and size 100 the vertices lie 5 apart, from
            // -50 to 50.
            const float u = float(x) / float(side - 1), v = float(z) / float(side - 1);
            mesh->setVertex(z * side + x, OxVec3((u - 0.5f) * size, height, (v - 0.5f) * size));
            uvs->appendPnt2Value(OxPnt2(u, v));
        }
    mesh->addUVSet(uvs);
    addGridFaces(*mesh, side, side);
    return bindGarment(label, shape, panel.isEmpty() ? QStringList() : QStringList{panel});
}

// The mesh of `shape` must be complete on entry. The steps build on each other: the shape belongs
// to a node in the scene before the node and simulation data are made, and panels and stitches are
// appended before the binding.
Garment bindGarment(const QString& label, OptClothShape* shape, const QStringList& panels, const QList<OStitch*>& stitches)
{
    Garment garment;
    garment.node = new OCO;
    garment.node->setName(label);
    garment.node->setLabel(label);
    auto* object = new OxObject(label);
    garment.node->setObject(object);
    garment.shape = shape;
    garment.shape->setName(label);
    garment.mesh = garment.shape->getClothMesh();
    object->addShape(garment.shape);
    garment.modifier = new OCOModifier;
    object->addModifier(garment.modifier);
    oxScene->addNode(garment.node);
    garment.node->ensureNodeData();
    garment.data = garment.shape->ensureSimulationData();
    for (const QString& panel : panels) {
        // Material and panel are added in the same pass, so both lists keep the order of `panels`
        // and material i belongs to panel i. The two are linked both ways.
        auto* material = new OxDefaultMaterial(panel);
        garment.shape->addMaterial(material);
        auto* fabric = new OPanel;
        material->addDataItem(fabric);
        fabric->setMaterial(material);
        garment.data->appendPanel(fabric);
    }
    for (OStitch* stitch : stitches)
        garment.data->appendStitch(stitch);
    garment.data->bindToEngine(garment.shape);
    garment.model = garment.data->getModel();
    // Without a model after the binding, the modifier gets no vertices and garment.model stays
    // null for the caller to check.
    if (garment.model)
        garment.modifier->setEngineVertices(garment.model->VertexArray(), garment.model->VertexCount());
    return garment;
}

void writeSheetsOverBallFile(const QString& path)
{
    addSphere(QStringLiteral("Ball"), 30, OxVec3());
    makeSheet(QStringLiteral("Shirt"), 9, 80, 40, QStringLiteral("Front"));
    makeSheet(QStringLiteral("Skirt"), 9, 80, 50, QStringLiteral("Front"));
    // If saving fails, the ASSERT returns here and the scene isn't cleared.
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
}

} // namespace oxtest
