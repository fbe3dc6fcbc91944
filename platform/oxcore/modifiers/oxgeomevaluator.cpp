/*
 * Runs a node's modifier stack on a copy of its shape, and runs it backwards to recover the rest
 * shape. The first modifier that deforms to world space, the joint, splits the stack: morphs after
 * it work on the posed mesh, while all other modifiers work in rest space, wherever they stand.
 * For the stack A, joint, morph M, deformer D, evaluate runs A, D, joint, M, and toRest undoes M,
 * joint, D, A. Both directions must sort modifiers by the same test, or toRest would no longer
 * mirror evaluate.
 */
#include "oxgeomevaluator.h"

#include "oxapp.h"
#include "oxmodifier.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxquat.h"
#include "oxshape.h"
#include "oxvertexmesh.h"

#include <memory>

namespace {
// The stack index of the object's joint, or -1.
int oxJointIndex(const OxObject& object)
{
    for (int i = 0; i < object.getNumModifiers(); ++i)
        if (object.getModifier(i)->deformsToWorld())
            return i;
    return -1;
}

// The morph at `index` when it stands after the joint and so works in the posed frame.
const OxMorph* oxMorphAfterJoint(const OxObject& object, int joint, int index)
{
    return joint >= 0 && index > joint ? qobject_cast<const OxMorph*>(object.getModifier(index)) : nullptr;
}
} // namespace

OxVertexMesh* OxGeomEvaluator::evaluate(const OxNode& node, OxTime time)
{
    const OxObject* object = node.getObject();
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    const OxVertexMesh* base = shape ? shape->getEvaluationGeometry() : nullptr;
    // Reached without an object, without a current shape or without geometry in the shape.
    if (!base)
        return nullptr;
    // The copy is ours until it is returned: a modifier that throws takes it along.
    std::unique_ptr<OxVertexMesh> mesh(base->clone());
    const int joint = oxJointIndex(*object);
    // A modifier that does not fit is logged and the evaluation goes on with the next one.
    const auto report = [&](const OxModifier* modifier, unsigned int code) {
        if (code != 0 && oxApp)
            oxApp->log(QStringLiteral("Modifier %1 does not fit the geometry of %2").arg(modifier->getName(), node.getName()));
    };
    // The joint is left for toWorld, and the morphs behind it wait until the mesh is posed.
    for (int i = 0; i < object->getNumModifiers(); ++i) {
        const OxModifier* modifier = object->getModifier(i);
        if (i != joint && !oxMorphAfterJoint(*object, joint, i))
            report(modifier, modifier->apply(*mesh, node, time));
    }
    toWorld(*mesh, node, time);
    // Morph deltas are stored in rest orientation, so they must be turned to follow the posed
    // part.
    const OxQuat turn = node.getLocalRotation(time);
    for (int i = joint + 1; joint >= 0 && i < object->getNumModifiers(); ++i)
        if (const OxMorph* morph = oxMorphAfterJoint(*object, joint, i))
            report(morph, morph->applyTurned(*mesh, time, turn));
    return mesh.release();
}

void OxGeomEvaluator::toWorld(OxVertexMesh& mesh, const OxNode& node, OxTime time)
{
    const OxObject* object = node.getObject();
    const int joint = object ? oxJointIndex(*object) : -1;
    if (joint >= 0)
        object->getModifier(joint)->apply(mesh, node, time);
    else
        mesh.transform(node.getWSTransform(time));
}

void OxGeomEvaluator::toRest(OxVertexMesh& mesh, const OxNode& node, OxTime time)
{
    const OxObject* object = node.getObject();
    const int joint = object ? oxJointIndex(*object) : -1;
    const OxQuat turn = node.getLocalRotation(time);
    // Without a joint the loop starts at -1 and does not run, since no morph was applied in the
    // posed frame.
    for (int i = joint >= 0 ? object->getNumModifiers() - 1 : -1; i > joint; --i)
        if (const OxMorph* morph = oxMorphAfterJoint(*object, joint, i))
            morph->applyTurned(mesh, time, turn, true);
    if (joint >= 0)
        object->getModifier(joint)->applyInverse(mesh, node, time);
    else
        mesh.transform(node.getWSTransform(time).inverse());
    // The mesh is in rest space from here on, so the remaining modifiers can be undone, last one
    // first.
    for (int i = object ? object->getNumModifiers() - 1 : -1; i >= 0; --i)
        if (i != joint && !oxMorphAfterJoint(*object, joint, i))
            object->getModifier(i)->applyInverse(mesh, node, time);
}
