/*
 * Builds small figures with geometry known in advance, so that a test can say which vertices and
 * faces to expect. A figure grows from its root down: a grid mesh is wrapped in a mesh object, set
 * on a new bone, and the bone is hung below its parent. The caller ends up with one root pointer,
 * and own() starts from it to take over the whole tree.
 */
#include "fbxtestfigure.h"

#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxmeshobject.h"
#include "oxpolymesh.h"
#include "oxskeleton.h"

namespace FbxTestFigure {

OxPolyMesh* gridMesh(float x0, float x1, float y0, float y1, int columns, int rows, float z)
{
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const float u = float(c) / float(columns);
            // The end rows take y1 exactly so that stacked grids share their seam bit for bit.
            const float y = r == rows ? y1 : y0 + (y1 - y0) * float(r) / float(rows);
            const float x = c == columns ? x1 : x0 + (x1 - x0) * u;
            mesh->addVertex(OxVec3(x, y, z));
            // UVs follow the position, so that welded seams also agree in their UVs.
            uvs->appendPnt2Value(OxPnt2(x, y));
        }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    mesh->activateMaterial(0);
    const int stride = columns + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Vertices lie row by row, so the one above index i is i + stride. With 2 columns the
            // stride is 3, and the quad at r = 0, c = 1 gets 1, 2, 5, 4: a loop around the quad,
            // not a zigzag.
            const int corners[] = {r * stride + c, r * stride + c + 1, (r + 1) * stride + c + 1, (r + 1) * stride + c};
            mesh->startFace();
            // One UV was appended for each vertex in the same order, so a corner's number serves
            // as vertex index and as UV index.
            for (int corner : corners)
                mesh->addFaceEdge(corner, corner);
            mesh->finishFace();
        }
    mesh->finishEdit();
    return mesh;
}

OxBone* addBone(OxNode* parent, const QString& name, OxPolyMesh* mesh, std::initializer_list<OxMaterial*> materials)
{
    auto* bone = new OxBone(name);
    bone->setLabel(name);
    bone->setObject(oxtest::makeMeshObject(name, name, mesh, materials));
    parent->addNodeChild(bone);
    return bone;
}

OxSkeleton* stackedFigure(const QString& name, int bones, int columns, int rows)
{
    auto* figure = new OxSkeleton(name);
    figure->setLabel(name);
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    OxNode* parent = figure;
    for (int b = 0; b < bones; ++b)
        parent =
            addBone(parent, QStringLiteral("bone%1").arg(b), gridMesh(0.0f, 1.0f, float(b), float(b + 1), columns, rows), {skin});
    return figure;
}

void placeJoint(OxBone* bone, const OxVec3& origin)
{
    bone->setOrigin(origin);
    bone->setOffsetA(origin);
    bone->setOffsetB(-origin);
}

void own(OxNode* root, std::vector<std::unique_ptr<OxNode>>& owner)
{
    // The list holds the nodes below root but not root itself, which is therefore added apart.
    // Call this once for a tree, as a second owner would delete the nodes again.
    QList<OxNode*> below;
    root->getNodeChildren(below, true);
    owner.emplace_back(root);
    for (OxNode* node : qAsConst(below))
        owner.emplace_back(node);
}

} // namespace FbxTestFigure
