/*
 * Works out the accumulated scale of a node as an offset and a matrix, and applies the pair to
 * meshes and origins. The compute methods call each other up through parents and across follow
 * bones, and each level folds its own part into what the level above returns. Such links can form
 * a loop, so the bones in work are kept in a set shared by all these calls, and a bone met again
 * falls back to its own scale. Origins are baked by sending a single vertex through the same path
 * as a mesh, which keeps the two in agreement.
 */
#include "oxcolladascalebake.h"

#include "oxbone.h"
#include "oxcolladafollowchain.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <memory>

namespace {

// Marks a bone as being computed for as long as the guard lives.
class InProgress {
public:
    // The destructor removes the bone whether or not it was in the set before, so a guard may only
    // be made for a bone not yet in it. computeBoneScale tests that first. Tying the removal to
    // the scope covers all its early returns.
    InProgress(QSet<const OxBone*>& set, const OxBone* bone) : m_set(set), m_bone(bone) { m_set.insert(bone); }
    ~InProgress() { m_set.remove(m_bone); }

private:
    QSet<const OxBone*>& m_set;
    const OxBone* m_bone;
};

void startPair(OxVec3& offset, OxMatrix3& matrix)
{
    offset = OxVec3(0, 0, 0);
    matrix = OxMatrix3(false);
}

OxMatrix3 identityMatrix()
{
    return OxMatrix3(true);
}

} // namespace

int OxColladaScaleBake::scaleTime() const
{
    // Without a scene the controls are read at time 0.
    return oxScene ? oxScene->getTime() : 0;
}

void OxColladaScaleBake::computeLocalScale(OxNode* node, OxVec3& offset, OxMatrix3& matrix)
{
    startPair(offset, matrix);
    // The animation carries the scale when transforms are animated.
    const int time = d.options.animateTransforms ? 0 : scaleTime();
    // The uniform control multiplies each axis: 2 overall and 1.5 on X give a factor of 3 on X.
    const float uniform = node->getScaleControl()->getValue(time);
    const OxVec3 factors(node->getXScaleControl()->getValue(time) * uniform, node->getYScaleControl()->getValue(time) * uniform,
                         node->getZScaleControl()->getValue(time) * uniform);
    matrix = identityMatrix();
    // With all factors exactly 1 the matrix stays the plain identity, free of the rounding that
    // turning there and back would bring.
    if (factors.x != 1.0f || factors.y != 1.0f || factors.z != 1.0f) {
        // Negating x, y and z gives the conjugate, which for a unit quaternion is the opposite
        // rotation.
        const OxQuat q = node->getOrientation();
        // The scale acts along the node's orientation axes.
        matrix = OxMatrix3(OxQuat(-q.x, -q.y, -q.z, q.w)) * OxMatrix3::scaling(factors) * OxMatrix3(q);
    }
}

void OxColladaScaleBake::computeParentScale(OxNode* parent, OxVec3& offset, OxMatrix3& matrix)
{
    // Bones must take the guarded way through computeBoneScale, because only they can lead back to
    // themselves through follow bones.
    if (auto* bone = qobject_cast<OxBone*>(parent))
        computeBoneScale(bone, offset, matrix);
    else
        computeNodeScale(parent, offset, matrix);
}

void OxColladaScaleBake::computeNodeScale(OxNode* node, OxVec3& offset, OxMatrix3& matrix)
{
    auto* bone = qobject_cast<OxBone*>(node);
    // When computeBoneScale comes here for a bone, that bone is already marked, so
    // computeFollowedBoneScale answers with the local scale instead of calling back without end.
    if (bone)
        computeFollowedBoneScale(bone, offset, matrix);
    else
        computeLocalScale(node, offset, matrix);
    offset -= node->getOffsetB();
    OxNode* parent = node->getNodeParent();
    // The climb ends at a figure or at a node without a parent; the scale of the figure itself is
    // not included.
    if (!parent || qobject_cast<OxSkeleton*>(parent))
        return;
    OxVec3 parentOffset;
    OxMatrix3 parentMatrix(false);
    computeParentScale(parent, parentOffset, parentMatrix);
    // Takes the offset through the parent: relative to its origin, scaled, then shifted by the
    // parent's offset. On one axis, an offset of 7 with a parent origin of 3, scale 2 and offset 1
    // gives 2 * (7 - 3) + 1 = 9.
    offset -= parent->getOrigin();
    offset = parentMatrix * offset;
    offset += parentOffset;
    // A bone takes over the parent's effect on its position but not on its matrix, so the parent
    // matrix may be dropped only after the offset has used it.
    if (bone)
        parentMatrix = identityMatrix();
    matrix = parentMatrix * matrix;
}

OxBone* OxColladaScaleBake::followBone(OxBone* bone)
{
    OxBone* followed = bone->getFollowBone();
    // The asking bone is itself marked by now, so a bone that follows itself is caught here too.
    // Returning null makes the caller treat it as a bone that follows none.
    if (followed && m_inProgress.contains(followed)) {
        OxColladaFollowChain(d).reportCycle(bone, followed, bone);
        return nullptr;
    }
    return followed;
}

void OxColladaScaleBake::computeBoneScale(OxBone* bone, OxVec3& offset, OxMatrix3& matrix)
{
    // Follow bones that lead back to this bone (through follow bones or their parents) stop here.
    if (m_inProgress.contains(bone)) {
        OxColladaFollowChain(d).reportCycle(bone, bone, bone);
        computeLocalScale(bone, offset, matrix);
        return;
    }
    // Must stand before followBone and the recursive calls, which all rely on finding this bone
    // marked.
    const InProgress guard(m_inProgress, bone);
    OxBone* followed = followBone(bone);
    OxNode* parent = bone->getNodeParent();
    OxNode* followedParent = followed ? followed->getNodeParent() : nullptr;
    // Following needs a parent on both sides; if one is missing, the bone is scaled like an
    // ordinary node of the hierarchy.
    if (!followed || !parent || !followedParent) {
        computeNodeScale(bone, offset, matrix);
        return;
    }
    if (qobject_cast<OxSkeleton*>(followedParent)) {
        computeRootFollowScale(bone, offset, matrix);
        return;
    }
    OxVec3 offsetA;
    OxMatrix3 matrixA(false);
    // Below a parent that is no figure, the followed bone's offset in its own parent's space is
    // moved by the distance from parent to bone and then taken through the parent's scale. With
    // parent offset 1, scale 2, followed offset 0.5 and distance 4 the result is 1 + 2 * 4.5 = 10.
    if (!qobject_cast<OxSkeleton*>(parent)) {
        computeParentScale(parent, offsetA, matrixA);
        OxVec3 followedOffset;
        OxMatrix3 followedMatrix(false);
        computeFollowedBoneScale(followed, followedOffset, followedMatrix);
        followedOffset += bone->getOrigin() - parent->getOrigin();
        offsetA += matrixA * followedOffset;
    } else {
        // Directly below a figure there is no parent scale to pass through, so the followed bone's
        // accumulated pair is the starting point.
        computeBoneScale(followed, offsetA, matrixA);
    }
    // For a bone of a figure the accumulated matrix is dropped and just the two local scales
    // multiplied below remain. The offset was worked out before and keeps the full scale.
    if (bone->getSkeleton())
        matrixA = identityMatrix();
    const int time = scaleTime();
    matrixA = matrixA * followed->getBoneLocalScale(time) * bone->getBoneLocalScale(time);
    offset = offsetA;
    matrix = matrixA;
}

void OxColladaScaleBake::computeFollowedBoneScale(OxBone* bone, OxVec3& offset, OxMatrix3& matrix)
{
    OxNode* parent = bone->getNodeParent();
    // A bone whose accumulated scale is being computed stands on its own scale here.
    if (!bone->getFollowBone() || !parent || m_inProgress.contains(bone)) {
        computeLocalScale(bone, offset, matrix);
        return;
    }
    // Computes the accumulated pair, then undoes the parent's part of the offset, the reverse of
    // the steps in computeNodeScale: 9 with parent offset 1, scale 2 and origin 3 goes back to (9
    // - 1) / 2 + 3 = 7, from which the bone's origin is taken. The matrix stays as accumulated.
    computeBoneScale(bone, offset, matrix);
    OxVec3 parentOffset;
    OxMatrix3 parentMatrix(false);
    computeParentScale(parent, parentOffset, parentMatrix);
    parentMatrix = parentMatrix.inverse();
    offset -= parentOffset;
    offset = parentMatrix * offset;
    offset += parent->getOrigin();
    offset -= bone->getOrigin();
}

void OxColladaScaleBake::computeRootFollowScale(OxBone* bone, OxVec3& offset, OxMatrix3& matrix)
{
    // Not tested for null: computeBoneScale comes here only after it has found a follow bone.
    OxBone* followed = bone->getFollowBone();
    computeBoneScale(followed, offset, matrix);
    OxVec3 localOffset;
    OxMatrix3 localMatrix(false);
    computeLocalScale(bone, localOffset, localMatrix);
    // Replaces the followed bone's matrix, of which only the offset is kept; the local offset
    // computed above goes unused.
    matrix = localMatrix * followed->getBoneLocalScale(scaleTime());
}

void OxColladaScaleBake::bakeScale(OxVertexMesh* mesh, OxObject* object)
{
    OxNode* node = object ? object->getNode() : nullptr;
    if (!mesh || !node)
        return;
    // The mesh is freed of the node's offset A first, since the scale has to act on the shifted
    // vertices.
    mesh->translate(-node->getOffsetA());
    auto* bone = qobject_cast<OxBone*>(node);
    OxVec3 offset;
    OxMatrix3 matrix(false);
    if (bone)
        computeBoneScale(bone, offset, matrix);
    else
        computeNodeScale(node, offset, matrix);
    // The offset becomes the translation of the matrix, so one transform applies scale and shift
    // together.
    OxMatrix3 transform = identityMatrix() * matrix;
    transform.setTrans(transform.getTrans() + offset);
    mesh->transform(transform);
}

OxVec3 OxColladaScaleBake::getBakedOrigin(OxNode* node)
{
    const OxVec3 origin = node->getOrigin();
    auto* bone = qobject_cast<OxBone*>(node);
    // The origin stays as it is for plain nodes, for bones without an object, and whenever baking
    // is off.
    if (!d.options.bakeScale || !bone || !bone->getObject())
        return origin;
    OxPolyMesh point;
    point.addVertex(origin);
    bakeScale(&point, bone->getObject());
    return point.getVertex(0);
}

OxVec3 OxColladaScaleBake::getRelativeOrigin(OxNode* node)
{
    if (!node)
        return OxVec3(0, 0, 0);
    if (auto* bone = qobject_cast<OxBone*>(node)) {
        OxNode* parent = bone->getNodeParent();
        // The parent's origin is taken from whatever the parent follows: its follow bone for a
        // bone, its follow target for a figure.
        if (auto* parentBone = qobject_cast<OxBone*>(parent)) {
            if (parentBone->getFollowBone())
                parent = parentBone->getFollowBone();
        } else if (auto* figure = qobject_cast<OxSkeleton*>(parent)) {
            if (figure->getFollowTarget())
                parent = figure->getFollowTarget();
        }
        OxNode* standIn = bone->getFollowBone() ? bone->getFollowBone() : bone;
        return parent ? getBakedOrigin(standIn) - getBakedOrigin(parent) : getBakedOrigin(standIn);
    }
    if (auto* figure = qobject_cast<OxSkeleton*>(node)) {
        // A figure, unlike a bone, goes to the last target of its chain, and its origin is not
        // made relative to a parent.
        if (figure->getFollowTarget())
            return getBakedOrigin(
                OxColladaFollowChain(d).last(figure->getFollowTarget(), [](OxSkeleton* s) { return s->getFollowTarget(); }));
    }
    return getBakedOrigin(node);
}

OxBone* OxColladaScaleBake::getLastFollowBone(OxBone* bone)
{
    // The chain is entered at the first follow bone, not at the bone itself, which must not be
    // null.
    return OxColladaFollowChain(d).last(bone->getFollowBone(), [](OxBone* b) { return b->getFollowBone(); });
}
