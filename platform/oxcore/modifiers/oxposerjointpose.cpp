#include "oxposerjointpose.h"

#include "oxnode.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxquat.h"

#include <QtMath>

OxPoserJointPose::OxPoserJointPose(const OxPoserJoint& joint, const OxNode& bone, OxTime time)
    : m_bone(&bone), m_bending(joint.bendingOn()), m_boneTransform(bone.getWSTransform(time))
{
    const OxNode* parent = bone.getNodeParent();
    const OxVec3 position(bone.getXPosControl()->getValue(time), bone.getYPosControl()->getValue(time),
                          bone.getZPosControl()->getValue(time));
    m_intoJoint = bone.intoJointFrame();
    m_outOfJoint = bone.outOfJointFrame(position);
    if (parent)
        m_outOfJoint *= parent->getWSTransform(time);
    const float uniform = bone.getScaleControl()->getValue(time);
    m_scale = OxVec3(uniform * bone.getXScaleControl()->getValue(time), uniform * bone.getYScaleControl()->getValue(time),
                     uniform * bone.getZScaleControl()->getValue(time));
    m_radians =
        OxVec3(qDegreesToRadians(bone.getXRotControl()->getValue(time)), qDegreesToRadians(bone.getYRotControl()->getValue(time)),
               qDegreesToRadians(bone.getZRotControl()->getValue(time)));
    for (int i = 0; i < joint.getNumParams(); ++i) {
        const OxPoserJointParam* param = joint.getParam(i);
        const OxNode* driver = param->drivingNode();
        if (driver && driver != &bone) {
            const int channel = param->drivenChannel(*driver);
            const float degrees = param->getDriver()->getValue(time);
            if (degrees != 0.0f && param->type() != OxPoserJointParam::SmoothScaleParam) {
                OxVec3 axis;
                axis[channel] = 1.0f;
                m_drivenTurns.append({param, param->zoneFrame(*driver), axis, qDegreesToRadians(degrees),
                                      driver->intoJointFrame(), driver->outOfJointFrame(OxVec3())});
            }
            continue;
        }
        const bool scales = param->type() == OxPoserJointParam::SmoothScaleParam;
        m_channelParams.append({param, qobject_cast<const OxPoserBendParam*>(param), param->zoneFrame(bone),
                                scales ? param->getAxis() % 3 : param->drivenChannel(bone), scales});
    }
}

OxVec3 OxPoserJointPose::pose(const OxVec3& rest) const
{
    if (!m_bending)
        return m_boneTransform * rest;
    float turnShare[3] = {1.0f, 1.0f, 1.0f};
    float scaleShare[3] = {1.0f, 1.0f, 1.0f};
    OxVec3 p = rest;
    for (const ChannelParam& entry : m_channelParams) {
        float& least = entry.scales ? scaleShare[entry.channel] : turnShare[entry.channel];
        if (!entry.bend) {
            least = std::min(least, entry.param->weight(entry.frame, rest));
            continue;
        }
        // A bend places the vertex once, for its share and its bulge.
        const OxPoserBendParam::Placement place = OxPoserBendParam::place(entry.frame, rest);
        const float share = entry.bend->weightOfZone(entry.bend->placementWeight(place), rest);
        least = std::min(least, share);
        p += entry.bend->bulgeOffset(place, share, qRadiansToDegrees(m_radians[entry.channel]));
    }
    for (const DrivenTurn& turn : m_drivenTurns) {
        const float share = turn.param->weight(turn.frame, rest);
        if (share <= 0.0f)
            continue;
        p = turn.outOfJoint * (OxMatrix3(OxQuat(turn.axis, turn.radians * share)) * (turn.intoJoint * p));
    }
    bool whole = true;
    for (int i = 0; i < 3; ++i)
        whole = whole && turnShare[i] >= 1.0f && scaleShare[i] >= 1.0f;
    if (whole)
        return m_boneTransform * p;
    OxVec3 inJoint = m_intoJoint * p;
    OxVec3 radians;
    for (int i = 0; i < 3; ++i) {
        inJoint[i] *= 1.0f + (m_scale[i] - 1.0f) * scaleShare[i];
        radians[i] = m_radians[i] * turnShare[i];
    }
    OxQuat euler;
    euler.setValue(m_bone->getRotationOrder(), radians);
    // The turns compose to a unit quaternion (within rounding), which turns
    // the point as its matrix would without one being made per vertex.
    return m_outOfJoint * euler.multVec(inJoint);
}
