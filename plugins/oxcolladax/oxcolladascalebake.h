#pragma once

#include "oxcolladapart.h"
#include "oxmatrix3.h"
#include "oxoxacolladaexporter.h"
#include "oxvec3.h"

#include <QSet>

class OxBone;
class OxNode;
class OxObject;
class OxVertexMesh;

// The scale the application applies through scale controls, bone local
// scales and follow bones, as an offset and a matrix per node, so that the
// export can bake it into meshes and origins ("BakeScale") and write
// unscaled nodes. Every compute operation fills (offset, matrix), starting
// from a zero offset and OxMatrix3(false).
class OxColladaScaleBake : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // The node's own scale along its orientation axes.
    void computeLocalScale(OxNode* node, OxVec3& offset, OxMatrix3& matrix);
    // The scale accumulated down the node hierarchy, up to the figure.
    void computeNodeScale(OxNode* node, OxVec3& offset, OxMatrix3& matrix);
    // The accumulated scale of a bone, with the bones it follows.
    void computeBoneScale(OxBone* bone, OxVec3& offset, OxMatrix3& matrix);
    // The accumulated scale of a bone in its parent's space.
    void computeFollowedBoneScale(OxBone* bone, OxVec3& offset, OxMatrix3& matrix);
    // A bone whose follow bone hangs directly under a figure.
    void computeRootFollowScale(OxBone* bone, OxVec3& offset, OxMatrix3& matrix);
    // Transforms `mesh`, a mesh of `object`, by its node's accumulated scale.
    // A bone's mesh stays unbent: the skin's joints carry the pose, and a
    // mesh bent here would be bent twice by every reader that skins it.
    void bakeScale(OxVertexMesh* mesh, OxObject* object);
    // The node's origin, with the scale baked in for a bone when "BakeScale" is on.
    OxVec3 getBakedOrigin(OxNode* node);
    // The translation the export writes for the node's origin (for a bone
    // relative to its parent bone, through follow bones and figures).
    OxVec3 getRelativeOrigin(OxNode* node);
    // The end of the bone's follow chain; null when the bone follows none.
    OxBone* getLastFollowBone(OxBone* bone);

private:
    // The bone's follow bone, or null when following it would come back to
    // a bone whose scale is being computed (a cyclic chain, logged).
    OxBone* followBone(OxBone* bone);
    // The scale of a parent node: a bone's accumulated scale, else its node scale.
    void computeParentScale(OxNode* parent, OxVec3& offset, OxMatrix3& matrix);
    int scaleTime() const;

    // The bones whose computeBoneScale is running, to stop cyclic recursion.
    QSet<const OxBone*> m_inProgress;
};
