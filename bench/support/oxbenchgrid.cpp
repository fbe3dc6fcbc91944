/*
 * Makes flat grids of quads and stacks them as the bones of a figure. makeBenchGrid adds vertices
 * and UVs in step, row by row, and the faces then use one index for both; makeBenchGridFigure
 * calls it once per bone with a shifted origin.
 */
#include "oxbenchgrid.h"

#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxskeleton.h"

OxObject* makeBenchGrid(int columns, int rows, const OxVec3& origin, OxMaterial* material)
{
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < columns; ++c) {
            mesh->addVertex(origin + OxVec3(float(c), float(r), 0));
            // U stops short of 1, at 0.99 for 100 columns, while V reaches 1 in the top row.
            // `rows` must not be 0, as V divides by it.
            uvs->appendPnt2Value(OxPnt2(float(c) / columns, float(r) / rows));
        }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            mesh->startFace();
            // The corners run around the quad: with 100 columns the first is 0, 1, 101, 100.
            for (int v : {r * columns + c, r * columns + c + 1, (r + 1) * columns + c + 1, (r + 1) * columns + c})
                mesh->addFaceEdge(v, v);
            mesh->finishFace();
        }
    mesh->finishEdit();
    auto* shape = new OxPolyShape;
    shape->setPolyMesh(mesh);
    if (material)
        shape->addMaterial(material);
    auto* object = new OxObject;
    object->addShape(shape);
    return object;
}

OxSkeleton* makeBenchGridFigure(int bones, int columns, int rows)
{
    auto* figure = new OxSkeleton(QStringLiteral("bench"));
    OxNode* parent = figure;
    for (int b = 0; b < bones; ++b) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(b));
        parent->addNodeChild(bone);
        // Each bone also moves one unit in z, so neighbouring borders share their y but do not
        // touch.
        bone->setObject(makeBenchGrid(columns, rows, OxVec3(0, float(rows * b), float(b)),
                                      new OxDefaultMaterial(QStringLiteral("material%1").arg(b))));
        parent = bone;
    }
    oxScene->addNode(figure);
    return figure;
}
