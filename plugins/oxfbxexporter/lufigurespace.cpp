/*
 * Composes a bone's own scale, its parents' placement and the transforms of the bones it follows
 * into one translation and one linear part, and moves geometry by them. The transform functions
 * call one another, up the parent links and across the follow links, while placeInFigureSpace and
 * figureSpaceOrigin apply the result. The public functions that recurse each open a Step, which
 * counts the depth in the thread's Walk so that Step::followed can cut a cycle.
 */
#include "lufigurespace.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxposerjoint.h"
#include "oxscene.h"
#include "oxskeleton.h"

namespace {

// The depth of the transform recursion under way. The links it follows come
// from scene files, so a cycle must end the walk rather than the stack.
struct Walk {
    int depth = 0;
    int limit = 0;
    bool reported = false;
};
thread_local Walk walk;

int nodesAround(const OxNode* node)
{
    const OxNode* root = node;
    while (root->getNodeParent())
        root = root->getNodeParent();
    QList<OxNode*> below;
    root->getNodeChildren(below, true);
    const OxScene* scene = node->getScene();
    return below.size() + 1 + (scene ? scene->getNumNodes() : 0);
}

class Step {
public:
    explicit Step(const OxNode* node)
    {
        // Depth 0 marks the outermost call. Nested calls keep its limit, and the destructors bring
        // the depth back to 0 for the next walk. A tree of 10 nodes in a scene of 10 gives 4 * 20
        // + 8 = 88.
        if (walk.depth == 0) {
            // Each node enters the recursion through at most four functions.
            walk.limit = 4 * nodesAround(node) + 8;
            walk.reported = false;
        }
        ++walk.depth;
    }
    ~Step() { --walk.depth; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    // The bone `node` follows; none once the walk is deeper than a cycle-free scene allows.
    static const OxBone* followed(const OxNode* node)
    {
        const auto* bone = qobject_cast<const OxBone*>(node);
        const OxBone* target = bone ? bone->getFollowBone() : nullptr;
        if (!target || walk.depth <= walk.limit)
            return target;
        if (!walk.reported) {
            walk.reported = true;
            const QString text = QStringLiteral("FBX export: the follow and parent links of %1 form a cycle; it is "
                                                "placed as a bone that follows none")
                                     .arg(node->objectName());
            if (oxApp)
                oxApp->log(text);
            else
                qWarning("%s", qPrintable(text));
        }
        // Callers then take the branch for a bone without a target, which leads only up the parent
        // links.
        return nullptr;
    }
};

float valueOf(const OxFloatProperty* property)
{
    return property ? property->getValue(0) : 1.0f;
}

bool isSkeleton(const OxNode* node)
{
    return qobject_cast<const OxSkeleton*>(node) != nullptr;
}

bool isBone(const OxNode* node)
{
    return qobject_cast<const OxBone*>(node) != nullptr;
}

OxMatrix3 localScale(const OxNode* node)
{
    const auto* bone = qobject_cast<const OxBone*>(node);
    return bone ? bone->getBoneLocalScale(0) : OxMatrix3();
}

// A parent's placement: through its followed bone for a bone, as a plain node otherwise.
void parentTransform(const OxNode* parent, OxVec3& v, OxMatrix3& m)
{
    if (isBone(parent))
        boneFigureTransform(parent, v, m);
    else
        nodeTransform(parent, v, m);
}

} // namespace

void nodeScaleTransform(const OxNode* node, OxVec3& v, OxMatrix3& m)
{
    const float s = valueOf(node->getScaleControl());
    const OxVec3 scale(valueOf(node->getXScaleControl()) * s, valueOf(node->getYScaleControl()) * s,
                       valueOf(node->getZScaleControl()) * s);
    m.makeIdentity();
    // With every factor at 1 the matrix stays an exact identity. Otherwise the scaling acts along
    // the axes of the node's orientation. A general scale of 2 with X at 0.5 and Y and Z at 1
    // gives the factors 1, 2 and 2.
    if (scale.x != 1.0f || scale.y != 1.0f || scale.z != 1.0f) {
        const OxQuat q = node->getOrientation();
        m = OxMatrix3(q.conjugate()) * OxMatrix3::scaling(scale) * OxMatrix3(q);
    }
    v = OxVec3(0, 0, 0);
}

void followerTransform(const OxNode* bone, OxVec3& v, OxMatrix3& m)
{
    const Step step(bone);
    const OxBone* target = Step::followed(bone);
    if (!target) {
        nodeTransform(bone, v, m);
        return;
    }
    boneFigureTransform(target, v, m);
    // Just the target's position is kept: the next call overwrites `m` with the bone's own
    // scaling.
    OxVec3 unused;
    nodeScaleTransform(bone, unused, m);
    m *= target->getBoneLocalScale(0);
}

void boneFigureTransform(const OxNode* bone, OxVec3& v, OxMatrix3& m)
{
    if (!bone)
        return;
    const Step step(bone);
    const OxBone* target = Step::followed(bone);
    const OxNode* parent = bone->getNodeParent();
    if (!target || !parent || !target->getNodeParent()) {
        nodeTransform(bone, v, m);
        return;
    }
    if (isSkeleton(target->getNodeParent())) {
        followerTransform(bone, v, m);
        return;
    }
    OxVec3 position(0, 0, 0);
    OxMatrix3 linear;
    if (isSkeleton(parent)) {
        boneFigureTransform(target, position, linear);
    } else {
        // The target's own translation plus the distance between the bone's and its parent's
        // origins, taken through the parent's linear part. With origins at y 10 and 6, no target
        // translation and a parent scaled by 2 in y, the bone lands 8 above the parent's position.
        boneFigureTransform(parent, position, linear);
        OxVec3 w;
        OxMatrix3 unused;
        boneNodeTransform(target, w, unused);
        w += bone->getOrigin() - parent->getOrigin();
        position += linear.transformVector(w);
    }
    // Has to come after the position, which needs the parent's linear part. The geometry then
    // takes the two local scales below.
    if (bone->getSkeleton())
        linear.makeIdentity();
    linear *= target->getBoneLocalScale(0);
    linear *= localScale(bone);
    v = position;
    m = linear;
}

void boneNodeTransform(const OxNode* bone, OxVec3& v, OxMatrix3& m)
{
    const Step step(bone);
    const OxNode* parent = bone->getNodeParent();
    if (!Step::followed(bone) || !parent) {
        nodeScaleTransform(bone, v, m);
        return;
    }
    boneFigureTransform(bone, v, m);
    OxVec3 w;
    OxMatrix3 parentLinear;
    parentTransform(parent, w, parentLinear);
    // Takes the parent's placement out in advance, because nodeTransform puts it back: with offset
    // B as the negated origin, its result is the figure-space position again.
    v = parentLinear.inverse().transformVector(v - w) + parent->getOrigin() - bone->getOrigin();
}

void nodeTransform(const OxNode* node, OxVec3& v, OxMatrix3& m)
{
    const Step step(node);
    if (isBone(node))
        boneNodeTransform(node, v, m);
    else
        nodeScaleTransform(node, v, m);
    v -= node->getOffsetB();
    const OxNode* parent = node->getNodeParent();
    // Figure space ends below the skeleton, so the skeleton's own transform is not applied.
    if (!parent || isSkeleton(parent))
        return;
    OxVec3 w;
    OxMatrix3 parentLinear;
    parentTransform(parent, w, parentLinear);
    v = parentLinear.transformVector(v - parent->getOrigin()) + w;
    // A parent's scale moves a bone's position but does not stretch its geometry; other nodes
    // inherit it.
    if (isBone(node))
        parentLinear.makeIdentity();
    // Row vectors: the node's own linear part acts first, its parent's after it.
    m = m * parentLinear;
}

void placeInFigureSpace(OxVertexMesh& mesh, const OxObject* object, bool applyJoint)
{
    const auto* node = object ? qobject_cast<const OxNode*>(object->getElementParent()) : nullptr;
    if (!node)
        return;
    // The core's joints pose rest-space vertices, so the joint acts before the offset moves them.
    if (isBone(node) && applyJoint)
        if (const OxPoserJoint* joint = OxPoserJoint::findJoint(node))
            joint->apply(mesh, *node, 0);
    // Puts the bone's origin at zero, so that the linear part scales around it. For an unturned
    // bone right under the skeleton that follows none, with its origin at y 10 and a Y scale of 2,
    // a vertex at y 12 goes to 2, then 4, then 14.
    mesh.translate(-node->getOffsetA());
    OxVec3 v(0, 0, 0);
    OxMatrix3 m;
    if (isBone(node))
        boneFigureTransform(node, v, m);
    else
        nodeTransform(node, v, m);
    mesh.transform(m * OxMatrix3::translation(v));
}

OxVec3 figureSpaceOrigin(const OxNode* node)
{
    OxVec3 origin = node->getOrigin();
    // A single vertex takes the same path as the bone's mesh, without the joint; other nodes
    // return their stored origin.
    if (isBone(node) && node->getObject()) {
        OxPolyMesh point;
        point.addVertex(origin);
        placeInFigureSpace(point, node->getObject(), false);
        origin = point.getVertex(0);
    }
    return origin;
}
