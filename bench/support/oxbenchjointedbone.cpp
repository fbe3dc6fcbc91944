/*
 * Provides a cylinder of vertices and the joint parameters that deform a bone. The two functions
 * are independent: the cylinder gets no faces, and the parameters take their place from the bone's
 * origin and the given length.
 */
#include "oxbenchjointedbone.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmatrix4.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposertwistparam.h"

#include <QtMath>
#include <cmath>

OxObject* makeBenchCylinder(float bottom, float length, float radius, int rings, int segments)
{
    auto* mesh = new OxPolyMesh;
    for (int r = 0; r < rings; ++r) {
        // The last ring lies at bottom + length, so `rings` must be at least 2: five rings over a
        // length of 8 stand 2 apart.
        const float y = bottom + length * float(r) / float(rings - 1);
        for (int s = 0; s < segments; ++s) {
            const float angle = float(s) * 2.0f * float(M_PI) / float(segments);
            mesh->addVertex(OxVec3(radius * std::cos(angle), y, radius * std::sin(angle)));
        }
    }
    auto* shape = new OxPolyShape;
    shape->setPolyMesh(mesh);
    auto* object = new OxObject;
    object->addShape(shape);
    return object;
}

void addBenchJointParams(OxBone* bone, OxPoserJoint* joint, float length)
{
    // Read once here, so the bone's origin must be set before the call.
    const OxVec3 origin = bone->getOrigin();
    auto* bend = new OxPoserBendParam(bone->getZRotControl(), OxPoserJointParam::ZAxis);
    bend->setAngles(150.0f, 30.0f, 30.0f, 150.0f);
    bend->setApplyBulges(true);
    bend->setPosLeftBulge(OxPoserBendParam::kBulgeUnit);
    bend->setPosRightBulge(-OxPoserBendParam::kBulgeUnit);
    bend->setMatrices(OxMatrix4::scaling(OxVec3(12, 12, 12)) * OxMatrix4::translation(origin),
                      OxMatrix4::scaling(OxVec3(6, 6, 6)) * OxMatrix4::translation(origin), true);
    joint->addJointParam(bend);
    auto* twist = new OxPoserTwistParam(bone->getYRotControl(), OxPoserJointParam::YAxis);
    twist->setStart(1.0f);
    // The twist keeps one unit off both ends: a length of 10 gives 1 to 9. It needs a length above
    // 2 for the end to lie past the start.
    twist->setEnd(length - 1.0f);
    twist->setApplyBlend(true);
    joint->addJointParam(twist);
}
