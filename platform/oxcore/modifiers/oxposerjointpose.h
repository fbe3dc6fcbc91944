#pragma once

#include "oxmatrix3.h"
#include "oxposerjointparam.h"
#include "oxquat.h"
#include "oxrotationorder.h"
#include "oxtime.h"
#include "oxvec3.h"

#include <QVector>

class OxNode;
class OxPoserBendParam;
class OxPoserJoint;

// The posing of one bone's mesh at one time, prepared once per evaluation.
// A rest-space vertex takes, of each of the bone's rotation and scale
// channels, the least share its joint parameters give it (1 without one);
// its bends' bulges push it out first, then every rotation another bone's
// channel drives through a parameter of this joint turns it about that
// bone's joint by the parameter's share; then the bone's local transform
// with those channel shares, in the bone's rotation order, and the parent's
// world transform carry it into world space.
class OxPoserJointPose {
public:
    OxPoserJointPose(const OxPoserJoint& joint, const OxNode& bone, OxTime time);

    // The posed position of vertex `vertex` (its index in the bone's mesh,
    // for the weight maps) resting at `rest`.
    OxVec3 pose(const OxVec3& rest, int vertex) const;

private:
    OxQuat eulerTurn(const float turnShare[3]) const;

    struct ChannelParam {
        const OxPoserJointParam* param;
        const OxPoserBendParam* bend;
        OxPoserJointParam::ZoneFrame frame;
        int channel;
        bool scales;
    };
    struct DrivenTurn {
        const OxPoserJointParam* param;
        OxPoserJointParam::ZoneFrame frame; // about the driver's joint
        OxVec3 axis;                        // in the driver's joint frame
        float radians;
        OxMatrix3 intoJoint;
        OxMatrix3 outOfJoint;
    };

    bool m_bending;
    OxMatrix3 m_boneTransform;
    // Rest space into the joint frame, and the joint frame into world space.
    OxMatrix3 m_intoJoint;
    OxMatrix3 m_outOfJoint;
    OxVec3 m_scale;
    float m_radians[3];
    // The bone's rotation order as axes, and each full turn's half-angle
    // cosine and sine: most vertices take a channel wholly or not at all.
    int m_turnAxes[3];
    float m_fullCosines[3];
    float m_fullSines[3];
    QVector<ChannelParam> m_channelParams;
    QVector<DrivenTurn> m_drivenTurns;
};
