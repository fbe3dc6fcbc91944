#include "oxposerjointpose.h"

#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxquat.h"

#include <QtMath>

namespace {
// A point through an affine matrix as its own operator does it, inline: the
// pose runs it several times per vertex.
inline OxVec3 oxThrough(const OxMatrix3& matrix, const OxVec3& p)
{
    const float* m = matrix.getValue();
    return OxVec3(m[0], m[1], m[2]) * p.x + OxVec3(m[3], m[4], m[5]) * p.y + OxVec3(m[6], m[7], m[8]) * p.z +
           OxVec3(m[9], m[10], m[11]);
}

// `q` followed by a turn about coordinate axis `axis` by the half-angle of
// cosine `c` and sine `s`: OxQuat's product with the turn's zero terms left
// out, in the same order (the same result).
inline OxQuat oxThenAxisTurn(const OxQuat& q, int axis, float c, float s)
{
    if (axis == 0)
        return {c * q.x + s * q.w, c * q.y - s * q.z, c * q.z + s * q.y, c * q.w - s * q.x};
    if (axis == 1)
        return {c * q.x + s * q.z, c * q.y + s * q.w, c * q.z - s * q.x, c * q.w - s * q.y};
    return {c * q.x - s * q.y, c * q.y + s * q.x, c * q.z + s * q.w, c * q.w - s * q.z};
}

// OxQuat::multVec inline: v + 2w (u x v) + 2 u x (u x v), u the vector part.
inline OxVec3 oxTurned(const OxQuat& q, const OxVec3& v)
{
    const OxVec3 u(q.x, q.y, q.z);
    const OxVec3 t = u.cross(v) * 2.0f;
    return v + t * q.w + u.cross(t);
}

// The value of a parameter's driving channel; a following driver's channel is
// the one of the same name on the node it follows.
float drivingValue(const OxPoserJointParam& param, const OxNode& driver, OxTime time)
{
    const OxNode& source = driver.poseSource();
    const OxFloatProperty* channel = param.getDriver();
    if (&source != &driver)
        if (const auto* followed = qobject_cast<const OxFloatProperty*>(source.findProperty(channel->getName())))
            channel = followed;
    return channel->getValue(time);
}
} // namespace

OxPoserJointPose::OxPoserJointPose(const OxPoserJoint& joint, const OxNode& bone, OxTime time)
    : m_bending(joint.bendingOn()), m_boneTransform(bone.getWSTransform(time))
{
    const OxNode* parent = bone.getNodeParent();
    // A following bone bends as the bone it follows is posed.
    const OxNode& source = bone.poseSource();
    const OxVec3 position(source.getXPosControl()->getValue(time), source.getYPosControl()->getValue(time),
                          source.getZPosControl()->getValue(time));
    m_intoJoint = bone.intoJointFrame();
    m_outOfJoint = bone.outOfJointFrame(position);
    if (parent)
        m_outOfJoint *= parent->getWSTransform(time);
    const float uniform = source.getScaleControl()->getValue(time);
    m_scale = OxVec3(uniform * source.getXScaleControl()->getValue(time), uniform * source.getYScaleControl()->getValue(time),
                     uniform * source.getZScaleControl()->getValue(time));
    const OxFloatProperty* turns[3] = {source.getXRotControl(), source.getYRotControl(), source.getZRotControl()};
    for (int step = 0; step < 3; ++step)
        m_turnAxes[step] = bone.getRotationOrder().getAxis(step);
    for (int i = 0; i < 3; ++i) {
        m_radians[i] = qDegreesToRadians(turns[i]->getValue(time));
        m_fullCosines[i] = std::cos(m_radians[i] * 0.5f);
        m_fullSines[i] = std::sin(m_radians[i] * 0.5f);
    }
    for (int i = 0; i < joint.getNumParams(); ++i) {
        const OxPoserJointParam* param = joint.getParam(i);
        const OxNode* driver = param->drivingNode();
        if (driver && driver != &bone) {
            const int channel = param->drivenChannel(*driver);
            const float degrees = drivingValue(*param, *driver, time);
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

OxVec3 OxPoserJointPose::pose(const OxVec3& rest, int vertex) const
{
    if (!m_bending)
        return m_boneTransform * rest;
    float turnShare[3] = {1.0f, 1.0f, 1.0f};
    float scaleShare[3] = {1.0f, 1.0f, 1.0f};
    OxVec3 p = rest;
    for (const ChannelParam& entry : m_channelParams) {
        float& least = entry.scales ? scaleShare[entry.channel] : turnShare[entry.channel];
        if (!entry.bend) {
            least = std::min(least, entry.param->share(entry.frame, rest, vertex));
            continue;
        }
        // A bend places the vertex once, for its share and its bulge.
        const OxPoserBendParam::Placement place = OxPoserBendParam::place(entry.frame, rest);
        const float share = entry.bend->hasWeightMaps() ? entry.bend->weightMapShare(vertex)
                                                        : entry.bend->weightOfZone(entry.bend->placementWeight(place), rest);
        least = std::min(least, share);
        p += entry.bend->bulgeOffset(place, share, qRadiansToDegrees(m_radians[entry.channel]));
    }
    for (const DrivenTurn& turn : m_drivenTurns) {
        const float share = turn.param->share(turn.frame, rest, vertex);
        if (share <= 0.0f)
            continue;
        p = turn.outOfJoint * (OxMatrix3(OxQuat(turn.axis, turn.radians * share)) * (turn.intoJoint * p));
    }
    bool whole = true;
    for (int i = 0; i < 3; ++i)
        whole = whole && turnShare[i] >= 1.0f && scaleShare[i] >= 1.0f;
    if (whole)
        return oxThrough(m_boneTransform, p);
    OxVec3 inJoint = oxThrough(m_intoJoint, p);
    for (int i = 0; i < 3; ++i)
        inJoint[i] *= 1.0f + (m_scale[i] - 1.0f) * scaleShare[i];
    // The turns compose to a unit quaternion (within rounding), which turns
    // the point as its matrix would without one being made per vertex.
    return oxThrough(m_outOfJoint, oxTurned(eulerTurn(turnShare), inJoint));
}

// The bone's Euler turns with each channel's share, as OxQuat::setValue
// composes them, without its per-axis lookups and with the whole turns'
// sines and cosines taken once per pose.
OxQuat OxPoserJointPose::eulerTurn(const float turnShare[3]) const
{
    OxQuat euler;
    for (const int axis : m_turnAxes) {
        const float radians = m_radians[axis] * turnShare[axis];
        if (radians == 0.0f)
            continue;
        if (turnShare[axis] == 1.0f)
            euler = oxThenAxisTurn(euler, axis, m_fullCosines[axis], m_fullSines[axis]);
        else
            euler = oxThenAxisTurn(euler, axis, std::cos(radians * 0.5f), std::sin(radians * 0.5f));
    }
    return euler;
}
