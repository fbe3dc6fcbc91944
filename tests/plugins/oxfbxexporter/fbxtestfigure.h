#pragma once

#include "oxbone.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class OxMaterial;
class OxNode;
class OxPolyMesh;
class OxSkeleton;
class OxVec3;

// A bone of a class of its own, which the joint weights treat unlike an exact OxBone.
class FbxTestSubBone : public OxBone {
    Q_OBJECT
public:
    using OxBone::OxBone;
};

namespace FbxTestFigure {
// A grid of `columns` x `rows` quads spanning x0..x1 and y0..y1 at depth z,
// one UV (its x, y) per vertex, every quad in material 0; vertices row by
// row from y0.
OxPolyMesh* gridMesh(float x0, float x1, float y0, float y1, int columns, int rows, float z = 0.0f);
// A bone named and labelled `name` below `parent` whose object shows `mesh` in the materials.
OxBone* addBone(OxNode* parent, const QString& name, OxPolyMesh* mesh, std::initializer_list<OxMaterial*> materials);
// A figure of `bones` bones stacked along Y, each a grid of `columns` x
// `rows` quads one unit tall; a bone's bottom row equals its parent's top
// row exactly, and no other vertices coincide; each bone is its parent's
// only child. The materials are one "Skin".
OxSkeleton* stackedFigure(const QString& name, int bones, int columns, int rows);
// Puts the bone's joint at `origin`, with the offsets the figure readers
// give: the origin as offset A, its negation as offset B.
void placeJoint(OxBone* bone, const OxVec3& origin);
// Hands `root` and every node below it to `owner`, which deletes them.
void own(OxNode* root, std::vector<std::unique_ptr<OxNode>>& owner);
} // namespace FbxTestFigure
