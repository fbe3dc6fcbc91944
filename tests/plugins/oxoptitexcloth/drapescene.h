#pragma once

#include "clothtest.h"

#include <QList>
#include <QString>
#include <QStringList>

#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"

class OStitch;
class OxSkeleton;
class OxVec3;
class OxVertexMesh;

namespace oxtest {

// A node whose object and shape are all named and labelled `label`, showing
// `geometry`, under `parent` or in the open scene.
template <class Node> Node* addMeshNode(const QString& label, OxVertexMesh* geometry, OxNode* parent = nullptr)
{
    auto* node = new Node(label);
    node->setLabel(label);
    auto* object = new OxObject(label);
    auto* shape = new OxShape;
    shape->setName(label);
    shape->setGeometry(geometry);
    object->addShape(shape);
    node->setObject(object);
    if (parent)
        parent->addNodeChild(node);
    else
        oxScene->addNode(node);
    return node;
}

// A prop of one shape: a UV sphere of `radius` about `centre`, `columns`
// vertices round and `rows` from pole to pole.
OxNode* addSphere(const QString& label, float radius, const OxVec3& centre, int columns = 33, int rows = 17);
// A prop whose shape is a unit box (a node with geometry).
OxNode* addBox(const QString& label, OxNode* parent = nullptr);
// A node without object (a light stands for one here).
OxNode* addShapelessNode(const QString& label);
// A figure with two bones "Hip" and "Chest" right under it, both with shapes.
OxSkeleton* addFigure(const QString& label);
// A flat garment: `side` × `side` vertices over a square of `size` centred
// on the Y axis at `height`, bound to the engine through its simulation data
// with node data attached and its modifier fed from the model.
// With a `panel` name every face is that one panel's (material and fabric).
Garment makeSheet(const QString& label, int side, float size, float height, const QString& panel = QString());
// A garment node `label` showing `shape` (its cloth mesh built, facets of
// material i on panel i) and sewn by `stitches`, bound to the engine as makeSheet's.
Garment bindGarment(const QString& label, OptClothShape* shape, const QStringList& panels, const QList<OStitch*>& stitches = {});

// The scene of the whole-application drape: sheets "Shirt" and "Skirt"
// (9 × 9 vertices over 80 units, at heights 40 and 50) over the sphere
// "Ball" of radius 30 about the origin, saved at `path` (the scene is left empty).
void writeSheetsOverBallFile(const QString& path);

} // namespace oxtest
