/*
 * Turns the joints of a document rig into joint parameters of the core. The joint's type picks one
 * of three makers, which read the fields of that kind; the new parameter is then registered, added
 * to the target and given the settings the kinds share. Lengths and falloff matrices take the
 * document's unit from the shared import state. Driving bones are not set here: the link pass
 * finds the parameters again through their registered key.
 */
#include "oxcolladajointparamimport.h"

#include "oxcolladaimportdata.h"
#include "oxcolladatext.h"
#include "oxmatrix4.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"

namespace {

// The document's matrix in centimetres; the identity when the joint has none.
OxMatrix4 falloffMatrix(bool (ICioPoserJoint::*read)(float*), ICioPoserJoint* joint, float unitScale)
{
    OxMatrix4 matrix;
    float values[16];
    if ((joint->*read)(values))
        matrix.setValue(values);
    // Runs for the identity as well, so a joint without a matrix still carries the unit.
    matrix.scale(unitScale);
    return matrix;
}

} // namespace

void OxColladaJointParamImport::importJointParams(ICioPoserRig* rig, OxPoserJoint* target)
{
    // A null rig or target counts as zero joints.
    const int joints = rig && target ? rig->GetJointCount() : 0;
    for (int i = 0; i < joints; ++i)
        importJointParam(rig->GetJoint(i), target);
}

OxPoserJointParam* OxColladaJointParamImport::importJointParam(ICioPoserJoint* joint, OxPoserJoint* target)
{
    if (!joint || !target)
        return nullptr;
    OxPoserJointParam* param = nullptr;
    switch (joint->GetType()) {
    case Twist:
        param = importTwistParam(joint);
        break;
    case Bend:
        param = importBendParam(joint);
        break;
    case SmoothScale:
        param = importSmoothScaleParam(joint);
        break;
    default:
        // Leaves before the registration below, so an unknown kind puts no null entry among the
        // created objects.
        return nullptr;
    }
    // The key is the base pointer, which the link pass queries back to a joint to find its driver.
    d.createdObjects[static_cast<const ICioUnknown*>(joint)] = param;
    target->addJointParam(param);
    importJointParamCommon(joint, param);
    return param;
}

OxPoserJointParam* OxColladaJointParamImport::importBendParam(ICioPoserJoint* joint)
{
    auto* bend = new OxPoserBendParam;
    bend->setApplyBulges(joint->GetApplyBulges());
    float a = 0, b = 0, c = 0, e = 0;
    joint->GetAngles(&a, &b, &c, &e);
    // Angles do not depend on the unit, so they skip `length`, unlike the bulges below.
    bend->setAngles(a, b, c, e, joint->GetApplyAngles());
    float bulges[4] = {0, 0, 0, 0};
    joint->GetBulges(&bulges[0], &bulges[1], &bulges[2], &bulges[3]);
    bend->setPosLeftBulge(length(bulges[0]));
    bend->setPosRightBulge(length(bulges[1]));
    bend->setNegLeftBulge(length(bulges[2]));
    bend->setNegRightBulge(length(bulges[3]));
    return bend;
}

OxPoserJointParam* OxColladaJointParamImport::importTwistParam(ICioPoserJoint* joint)
{
    auto* twist = new OxPoserTwistParam;
    twist->setApplyBlend(joint->GetApplyTwist());
    twist->setStart(length(joint->GetTwistStart()));
    twist->setEnd(length(joint->GetTwistEnd()));
    return twist;
}

OxPoserJointParam* OxColladaJointParamImport::importSmoothScaleParam(ICioPoserJoint* joint)
{
    auto* scale = new OxPoserSmoothScale;
    float lowEnd = 0, lowStart = 0, highStart = 0, highEnd = 0;
    joint->GetScaleZone(&lowEnd, &lowStart, &highStart, &highEnd);
    // The getter above fills low end before low start, while this call passes low start first; the
    // high pair keeps its order.
    scale->setSmoothZones(length(lowStart), length(lowEnd), length(highStart), length(highEnd));
    scale->setApplyZones(joint->GetApplyScaleZone());
    return scale;
}

void OxColladaJointParamImport::importJointParamCommon(ICioPoserJoint* joint, OxPoserJointParam* param)
{
    param->setAxis(joint->GetAxis());
    param->setName(OxColladaText::fromName(joint->GetName()));
    param->setFlipped(joint->IsFlipped());
    const float unit = float(d.unitScale);
    param->setMatrices(falloffMatrix(&ICioPoserJoint::GetStaticMatrix, joint, unit),
                       falloffMatrix(&ICioPoserJoint::GetDynamicMatrix, joint, unit), joint->GetApplyMatrix());
}

// With a unit of 2.54 centimetres, a document length of 10 becomes 25.4.
float OxColladaJointParamImport::length(float documentLength) const
{
    return float(documentLength * d.unitScale);
}
