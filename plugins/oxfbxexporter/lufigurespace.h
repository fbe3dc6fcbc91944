#pragma once

#include "oxmatrix3.h"
#include "oxvec3.h"

class OxNode;
class OxObject;
class OxVertexMesh;

// Brings a bone's geometry, stored relative to the bone, into its figure's
// rest space: each function gives a translation `v` and a linear part `m`
// (property values at time 0). Conforming bones take their transforms from
// the bones they follow. A cycle of follow and parent links is reported once
// per walk and then treated as a bone that follows none.
void nodeScaleTransform(const OxNode* node, OxVec3& v, OxMatrix3& m);
void followerTransform(const OxNode* bone, OxVec3& v, OxMatrix3& m);
// Leaves `v` and `m` untouched for a null bone.
void boneFigureTransform(const OxNode* bone, OxVec3& v, OxMatrix3& m);
void boneNodeTransform(const OxNode* bone, OxVec3& v, OxMatrix3& m);
void nodeTransform(const OxNode* node, OxVec3& v, OxMatrix3& m);
// Moves `mesh`, a geometry of `object`, into figure space: posed by the
// bone's joint at time 0 when `applyJoint`, offset, scaled and placed. Bones
// carry their origin as offset A and its negation as offset B, as the
// figure readers give them.
void placeInFigureSpace(OxVertexMesh& mesh, const OxObject* object, bool applyJoint);
OxVec3 figureSpaceOrigin(const OxNode* node);
