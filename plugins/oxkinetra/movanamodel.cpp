/*
 * Mirrors a figure's bones as ODE bodies, links them with joints and decides which take part in a
 * drag. The records form a tree stored in one list, parents before children and linked by index,
 * and many passes rely on that order. rebuildBodies creates bodies and joints; prepareDrag then
 * chooses the active records, puts the bodies back on the bones and attaches the joints. During
 * the drag, updateJointParams feeds the joints new angles and limits.
 */
#include "movanamodel.h"

#include "movanaconversions.h"
#include "movanaworld.h"
#include "oxeasyposedata.h"
#include "oxfloatproperty.h"
#include "oxskeleton.h"

namespace {

// The share of a channel's range that the joint may use, kept around the middle of the range.
constexpr float RangeKept = 0.9f;
// The force limit of a joint whose bone has no pose data.
constexpr float StiffnessWithoutData = 50.0f;

OxFloatProperty* rotationChannel(const OxNode* node, int channel)
{
    switch (channel) {
    case 0:
        return node->getXRotControl();
    case 1:
        return node->getYRotControl();
    default:
        return node->getZRotControl();
    }
}

// A mass ODE accepts: the record's, or 1 when that is not positive.
dReal usableMass(float mass)
{
    return mass > 0.0f ? dReal(mass) : dReal(1);
}

// Attaching to two null bodies takes the joint out of the simulation but keeps it, so a later drag
// can attach it again.
void detach(dJointID joint)
{
    if (joint)
        dJointAttach(joint, nullptr, nullptr);
}

// ODE stores the anchor relative to the attached bodies, so the joint must be attached before this
// is called.
void setAnchor(dJointID joint, const OxVec3& at)
{
    if (dJointGetType(joint) == dJointTypeHinge)
        dJointSetHingeAnchor(joint, at.x, at.y, at.z);
    else
        dJointSetBallAnchor(joint, at.x, at.y, at.z);
}

} // namespace

MovanaModel::MovanaModel() = default;

MovanaModel::~MovanaModel()
{
    releaseBodyParts(ReleaseAll);
}

// The one definition of how a body's rotation stands for a bone's. Code that goes back from body
// to bone must apply the orientation's conjugate on the same side.
OxQuat MovanaModel::boneBodyRotation(const OxNode* bone)
{
    return bone->getOrientation() * bone->getWSRot();
}

// Works in full passes over the records: first the records, then the bodies, the joints and the
// attachments. Attaching a joint needs its parent's body as well as its own. A null node, or one
// without a figure, leaves the model empty.
void MovanaModel::rebuildBodies(OxNode* node)
{
    releaseBodyParts(ReleaseAll);
    m_skeleton = node ? node->getSkeleton() : nullptr;
    m_draggedBody = -1;
    if (!m_skeleton)
        return;
    collectBones(m_skeleton, -1);
    refreshPinnedFlags();
    releaseBodyParts(ReleaseBodies);
    for (int i = 0; i < bodyCount(); ++i)
        buildBoneBody(i);
    releaseBodyParts(ReleaseJoints);
    for (int i = 0; i < bodyCount(); ++i)
        createJoint(i);
    releaseBodyParts(ReleasePins);
    for (int i = 0; i < bodyCount(); ++i)
        attachJoint(i);
}

// Walks depth first, adding a bone before its children. A hip with an abdomen (itself holding a
// chest) and a thigh gives indices 0, 1, 2, 3 with parents -1, 0, 1, 0. A child that is not a bone
// is skipped with everything below it.
void MovanaModel::collectBones(OxNode* node, int parentIndex)
{
    for (int c = 0; c < node->getNumNodeChildren(); ++c) {
        auto* bone = qobject_cast<OxBone*>(node->getNodeChild(c));
        if (!bone)
            continue;
        auto record = std::make_unique<EpBodyData>(bone);
        record->parent = parentIndex;
        if (parentIndex >= 0) {
            EpBodyData& parent = *m_bodies[size_t(parentIndex)];
            ++parent.children;
            record->depth = parent.depth + 1;
        }
        m_bodies.push_back(std::move(record));
        // The record just added is the last one, so its index is the parent index for the bones
        // below.
        collectBones(bone, bodyCount() - 1);
    }
}

void MovanaModel::buildBoneBody(int index)
{
    EpBodyData& record = *body(index);
    if (!record.node)
        return;
    record.body = dBodyCreate(MovanaWorld::id());
    // Must come before computeLocalPoints, which uses the body's rotation to bring the offsets
    // into the body's frame.
    placeBodyOnBone(index);
    computeLocalPoints(record);

    const OxBox3 box = record.node->getLocalBoundingBox();
    float radius = box.isEmpty() ? 0.0f : (box.getMax() - box.getMin()).length();
    // Written as a negation so that a NaN is replaced by 1 as well as zero.
    if (!(radius > 0.0f))
        radius = 1.0f;
    dMass mass;
    dMassSetZero(&mass);
    dMassSetSphere(&mass, usableMass(record.mass), radius);
    // The sphere call takes a density, so the mass it gives grows with the radius. This rescales
    // it to the wanted total and keeps the sphere's form of inertia.
    dMassAdjust(&mass, usableMass(record.mass));
    dBodySetMass(record.body, &mass);
    dBodySetData(record.body, reinterpret_cast<void*>(intptr_t(index)));

    // Gives the bone pose data when it has none, so later passes find its mass, stiffness and pin.
    if (!OxEasyPoseData::of(record.node))
        record.node->addDataItem(new OxEasyPoseData(record.node.data()));
}

OxVec3 MovanaModel::boxCenterOf(const OxNode* bone)
{
    const OxBox3 box = bone->getLocalBoundingBox();
    return box.isEmpty() ? bone->getWSPos() : bone->getWSTransform() * box.getCenter();
}

// The mean of the children's positions, counting child nodes that are not bones: children at x 2
// and 4 give 3. A node without children uses its box centre, which also avoids dividing by zero.
OxVec3 MovanaModel::endPointOf(const OxNode* bone)
{
    const int childCount = bone->getNumNodeChildren();
    if (childCount == 0)
        return boxCenterOf(bone);
    OxVec3 sum;
    for (int c = 0; c < childCount; ++c)
        sum = sum + bone->getNodeChild(c)->getWSPos();
    return sum / float(childCount);
}

// Stored in the body's frame, the offsets turn with the body, and the drag loop can find the
// points during the simulation without reading the bone.
void MovanaModel::computeLocalPoints(EpBodyData& record) const
{
    const OxVec3 position = record.node->getWSPos();
    record.localBoxCenter = MovanaConversions::vectorFromWorld(record.body, boxCenterOf(record.node) - position);
    record.localEndPoint = MovanaConversions::vectorFromWorld(record.body, endPointOf(record.node) - position);
}

// Shrinks each channel's range about its middle after the change of sign. In degrees, -20 to 100
// becomes -100 to 20, with middle -40 and half 60, and is kept as -94 to 14; the stored values are
// radians. An unclamped channel starts from -360 to 360.
void MovanaModel::computeLimits(EpBodyData& record) const
{
    for (int channel = 0; channel < 3; ++channel) {
        float minimum = -360.0f;
        float maximum = 360.0f;
        const OxFloatProperty* property = rotationChannel(record.node, channel);
        if (property && property->isClamped())
            property->getMinMax(minimum, maximum);
        const float lower = MovanaConversions::jointAngle(maximum);
        const float upper = MovanaConversions::jointAngle(minimum);
        const float middle = (lower + upper) / 2.0f;
        const float half = (upper - lower) / 2.0f;
        record.lowerLimits[channel] = middle - RangeKept * half;
        record.upperLimits[channel] = middle + RangeKept * half;
    }
}

void MovanaModel::createJoint(int index)
{
    EpBodyData& record = *body(index);
    if (record.parent < 0 || !record.node)
        return;
    computeLimits(record);
    int locked = 0;
    // An exact comparison works because a channel with equal minimum and maximum has a half range
    // of zero, so both limits equal the middle.
    for (int channel = 0; channel < 3; ++channel)
        locked += record.lowerLimits[channel] == record.upperLimits[channel] ? 1 : 0;
    // With two or three channels locked a hinge is enough. Otherwise a ball joint holds the
    // position, and a motor limits the three angles.
    if (locked >= 2) {
        record.joint = dJointCreateHinge(MovanaWorld::id(), nullptr);
        return;
    }
    record.joint = dJointCreateBall(MovanaWorld::id(), nullptr);
    record.motor = dJointCreateAMotor(MovanaWorld::id(), nullptr);
    // In user mode ODE takes the angles from the caller, which updateJointAngles supplies.
    dJointSetAMotorMode(record.motor, dAMotorUser);
    dJointSetAMotorNumAxes(record.motor, 3);
}

void MovanaModel::releaseBodyParts(int flags)
{
    if (flags & ReleaseRecords) {
        // Children first, so that no joint outlives a body it holds.
        while (!m_bodies.empty())
            m_bodies.pop_back();
        // These are indices into the list just emptied, so they must be reset with it.
        m_draggedBody = -1;
        m_pinRoot = -1;
        m_rootChild = -1;
        m_anchorPresent = false;
        return;
    }
    for (const auto& record : m_bodies) {
        // The tests form a chain, so with several flags set just the first match is carried out
        // for a record.
        if (flags & ReleaseBodies)
            record->destroyBody();
        else if (flags & ReleaseJoints)
            record->destroyJoints();
        else if (flags & ReleasePins)
            record->destroyPins();
    }
}

// The order matters: participation sets the masses and anchors, the reset applies the masses and
// moves the bodies to the bones, and the joints are then attached at those positions. Old pins go
// first because attachJoint creates new ones.
void MovanaModel::prepareDrag(OxNode* draggedBone)
{
    configureParticipation(draggedBone, 0);
    for (int i = 0; i < bodyCount(); ++i)
        resetBodyPose(i);
    releaseBodyParts(ReleasePins);
    for (int i = 0; i < bodyCount(); ++i)
        attachJoint(i);
}

void MovanaModel::configureParticipation(OxNode* draggedBone, int depthLimit)
{
    refreshPinnedFlags();
    m_draggedBody = bodyIndexOf(draggedBone);
    m_anchorPresent = false;
    m_pinRoot = -1;
    m_rootChild = -1;
    // Going forward clears a record's flags before markPinnedChain sets them from a later
    // descendant. In the opposite order the marks on the ancestors would be wiped out.
    for (int i = 0; i < bodyCount(); ++i) {
        EpBodyData& record = *body(i);
        const OxEasyPoseData* data = OxEasyPoseData::of(record.node);
        record.onDragChain = false;
        record.mass = data ? data->getMass() : 1.0f;
        record.previousActive = record.active;
        record.active = false;
        record.dragAncestorDepth = 0;
        record.onPinnedChain = false;
        record.chainActive = false;

        const EpBodyData* parent = record.parent >= 0 ? body(record.parent) : nullptr;
        // The bone picked last does not count as pinned, so its own pin does not hold it during
        // the drag.
        const bool selfPin = record.pinned && record.node != m_lastPickedBone;
        const bool parentPin = parent && parent->pinned && parent->node != m_lastPickedBone;
        // The pin position decides which record carries the anchor. With PinAtEnd, a pinned
        // forearm anchors the hand below it, while a pinned bone without children anchors itself.
        // The default case anchors both the pinned bone and its children.
        switch (m_pinPosition) {
        case PinAtOrigin:
            record.anchored = selfPin;
            break;
        case PinAtEnd:
            record.anchored = (selfPin && record.children == 0) || parentPin;
            break;
        default:
            record.anchored = selfPin || parentPin;
            break;
        }
        // A bone whose parent follows another figure's bone is held where it is.
        if (parent && parent->node && parent->node->getFollowBone())
            record.anchored = true;
        if (record.anchored) {
            m_anchorPresent = true;
            markPinnedChain(i);
        }
    }
    // Needs the anchors of the whole figure, so it cannot be merged into the loop above. The
    // activity pass comes last because it reads the chains and the pin root.
    walkDragChain();
    for (int i = 0; i < bodyCount(); ++i)
        decideActive(i, depthLimit);

    const dWorldID world = MovanaWorld::id();
    // These are settings of the whole world: the adjustable values apply when something is
    // anchored, and fixed ones when nothing is.
    dWorldSetERP(world, m_anchorPresent ? m_springiness : 0.5);
    dWorldSetCFM(world, m_anchorPresent ? m_sponginess : 0.0001);
}

void MovanaModel::markPinnedChain(int index)
{
    for (int i = index; i >= 0; i = body(i)->parent)
        body(i)->onPinnedChain = true;
}

// Climbs from the dragged record to the root, ending the drag chain at the first anchored record,
// which still belongs to it. With parents 5, 4, 2, 1, 0 and record 4 anchored, 5 and 4 are on the
// chain, 2 becomes the pin root, and 1 and 0 lose their pinned mark. Without a dragged record
// nothing is set.
void MovanaModel::walkDragChain()
{
    bool anchorMet = false;
    for (int i = m_draggedBody; i >= 0; i = body(i)->parent) {
        EpBodyData& record = *body(i);
        if (!anchorMet) {
            record.onDragChain = true;
            anchorMet = record.anchored;
        } else if (m_pinRoot < 0) {
            m_pinRoot = i;
        } else {
            record.onPinnedChain = false;
        }
        // With no anchor in the figure, the chain's record directly under record 0 is remembered,
        // so that attachJoint can hold the figure there.
        if (!m_anchorPresent && record.parent == 0)
            m_rootChild = i;
    }
}

// Must run in ascending order, since it reads the parent's final activity. Records on the drag
// chain are active; pinned chains depend on where they join it, and side branches on their depth.
void MovanaModel::decideActive(int index, int depthLimit)
{
    EpBodyData& record = *body(index);
    const EpBodyData* parent = record.parent >= 0 ? body(record.parent) : nullptr;
    if (!record.node || !record.node->getObject())
        return;
    // A record on a pinned chain gets past an inactive parent, because the pin root may be active
    // while the records above it are not.
    if (parent && !parent->active && !record.onPinnedChain)
        return;
    if (record.onDragChain) {
        record.active = true;
        record.chainActive = true;
    } else if (record.onPinnedChain) {
        // With no pin root, every record on a pinned chain that gets this far is active. With one,
        // the root itself is active and the others follow the nearest ancestor on the drag chain,
        // or stay inactive if there is none.
        if (m_pinRoot < 0 || m_pinRoot == index) {
            record.active = true;
            return;
        }
        for (int i = index; i >= 0; i = body(i)->parent) {
            if (body(i)->onDragChain) {
                record.active = body(i)->chainActive;
                return;
            }
        }
    } else {
        // When the drag is held, the dragged bone's children stay out of the simulation, unless a
        // pinned chain runs through them.
        if (m_holdDrag && record.parent >= 0 && record.parent == m_draggedBody)
            return;
        // Side branches inherit the depth at which they left the drag chain, so the limit counts
        // from there and not from the root.
        if (parent && parent->onDragChain)
            record.dragAncestorDepth = parent->depth;
        else if (parent && parent->dragAncestorDepth != 0)
            record.dragAncestorDepth = parent->dragAncestorDepth;
        // A branch leaving the chain at depth 3 has its first record at depth 4: the difference of
        // 1 passes a limit of 1 but not the limit of 0 that prepareDrag uses.
        if (index != 0 && record.parent != m_pinRoot && record.depth - record.dragAncestorDepth <= depthLimit)
            record.active = true;
    }
}

// The mass is applied again because configureParticipation may have read a new one from the pose
// data. As in buildBoneBody, the body is placed before its local points are computed.
void MovanaModel::resetBodyPose(int index)
{
    EpBodyData& record = *body(index);
    if (!record.body || !record.node)
        return;
    placeBodyOnBone(index);
    computeLocalPoints(record);
    dMass mass;
    dBodyGetMass(record.body, &mass);
    dMassAdjust(&mass, usableMass(record.mass));
    dBodySetMass(record.body, &mass);
}

void MovanaModel::placeBodyOnBone(int index)
{
    EpBodyData& record = *body(index);
    if (!record.body || !record.node)
        return;
    record.restPosition = record.node->getWSPos();
    dBodySetPosition(record.body, record.restPosition.x, record.restPosition.y, record.restPosition.z);
    MovanaConversions::setBodyRotation(record.body, boneBodyRotation(record.node));
}

void MovanaModel::attachJoint(int index)
{
    EpBodyData& record = *body(index);
    if (!record.body || !record.node)
        return;
    // Besides real anchors, an unpinned figure gets a hold at the record remembered by
    // walkDragChain, so that the pull does not carry the whole figure away.
    const bool anchoredHere = record.anchored || (!m_anchorPresent && index == m_rootChild && m_draggedBody > 0);
    computeLimits(record);
    record.restPosition = MovanaConversions::bodyPosition(record.body);
    // A record without a parent has no joint to attach; at most it is pinned to the world.
    if (record.parent < 0) {
        if (anchoredHere)
            pinToWorld(record, record.body);
        return;
    }
    EpBodyData& parent = *body(record.parent);
    if (!record.active && !anchoredHere) {
        detach(record.joint);
        detach(record.motor);
        return;
    }
    if (record.active && parent.active && record.joint && parent.body) {
        // The parent is the first body and the child the second. The motor is attached the same
        // way, and its axes refer to the second body.
        dJointAttach(record.joint, parent.body, record.body);
        setAnchor(record.joint, record.restPosition);
        updateJointParams(index, true);
    } else {
        detach(record.joint);
        detach(record.motor);
    }
    if (anchoredHere) {
        // At the pin root or under record 0 the parent's body is fixed, so this bone can still
        // turn about its ball pin. Elsewhere the bone's own body is fixed and does not move.
        const bool holdsParent = record.parent == m_pinRoot || index == m_rootChild;
        pinToWorld(record, holdsParent && parent.body ? parent.body : record.body);
    }
}

void MovanaModel::pinToWorld(EpBodyData& record, dBodyID fixedBody) const
{
    const dWorldID world = MovanaWorld::id();
    record.pinBall = dJointCreateBall(world, nullptr);
    // A null second body stands for the static world. The ball pin holds the bone's origin in
    // place and leaves its rotation free.
    dJointAttach(record.pinBall, record.body, nullptr);
    dJointSetBallAnchor(record.pinBall, record.restPosition.x, record.restPosition.y, record.restPosition.z);
    record.pinFixed = dJointCreateFixed(world, nullptr);
    dJointAttach(record.pinFixed, fixedBody, nullptr);
    // Records the present pose as the one to hold, so the joint must already be attached and the
    // body in position.
    dJointSetFixed(record.pinFixed);
}

// Takes the axes from the bone's pose, not from the simulated body. With atStart set, the current
// angles are also kept as start angles, which the hinge limits need.
void MovanaModel::updateJointParams(int index, bool atStart)
{
    EpBodyData& record = *body(index);
    if (!record.node || !record.joint || record.parent < 0)
        return;
    const OxEasyPoseData* data = OxEasyPoseData::of(record.node);
    const float stiffness = data ? data->getStiffness() : StiffnessWithoutData;
    const OxQuat rotation = boneBodyRotation(record.node);
    const OxVec3 axes[3] = {rotation.multVec(OxVec3(1, 0, 0)), rotation.multVec(OxVec3(0, 1, 0)),
                            rotation.multVec(OxVec3(0, 0, 1))};
    // Comes before the parameters because setHingeParams reads the start angles set here.
    updateJointAngles(index, atStart);
    if (record.motor) {
        dJointAttach(record.motor, body(record.parent)->body, record.body);
        setBallParams(record, axes, stiffness);
    } else if (record.isHinge()) {
        setHingeParams(record, axes, stiffness);
    }
}

void MovanaModel::setBallParams(EpBodyData& record, const OxVec3 axes[3], float stiffness) const
{
    const OxRotationOrder order = record.node->getRotationOrder();
    for (int k = 0; k < 3; ++k) {
        // Motor axis 0 is the last rotation of the order, axis 2 the first.
        const int channel = order.getAxis(2 - k);
        const OxVec3& axis = axes[channel];
        // The 2 ties the axis to the second body, the child, so the axis turns with that bone.
        dJointSetAMotorAxis(record.motor, k, 2, axis.x, axis.y, axis.z);
        // ODE numbers the parameters of the three axes in groups, and this offset selects the
        // group of axis k.
        const int group = k * dParamGroup;
        dJointSetAMotorParam(record.motor, dParamLoStop + group, record.lowerLimits[channel]);
        dJointSetAMotorParam(record.motor, dParamHiStop + group, record.upperLimits[channel]);
        dJointSetAMotorParam(record.motor, dParamFudgeFactor + group, 1);
        // A target speed of zero with a limited force makes the motor resist turning, up to the
        // bone's stiffness.
        dJointSetAMotorParam(record.motor, dParamVel + group, 0);
        dJointSetAMotorParam(record.motor, dParamFMax + group, stiffness);
        dJointSetAMotorParam(record.motor, dParamStopERP + group, m_springiness);
        dJointSetAMotorParam(record.motor, dParamStopCFM + group, m_sponginess);
    }
}

void MovanaModel::setHingeParams(EpBodyData& record, const OxVec3 axes[3], float stiffness) const
{
    // Takes the first channel with a range left. Z remains when X and Y are locked, even if Z is
    // locked too.
    int channel = 2;
    if (record.lowerLimits[0] != record.upperLimits[0])
        channel = 0;
    else if (record.lowerLimits[1] != record.upperLimits[1])
        channel = 1;
    const OxVec3& axis = axes[channel];
    dJointSetHingeAxis(record.joint, axis.x, axis.y, axis.z);
    const float start = record.startAngles[channel];
    // ODE counts the hinge angle from the pose in which the joint was set up, while the limits are
    // absolute. With limits -1.0 and 0.5 and a start angle of 0.2, the stops become -1.2 and 0.3.
    dJointSetHingeParam(record.joint, dParamLoStop, record.lowerLimits[channel] - start);
    dJointSetHingeParam(record.joint, dParamHiStop, record.upperLimits[channel] - start);
    dJointSetHingeParam(record.joint, dParamFudgeFactor, 1);
    dJointSetHingeParam(record.joint, dParamVel, 0);
    dJointSetHingeParam(record.joint, dParamFMax, stiffness);
    dJointSetHingeParam(record.joint, dParamStopERP, m_springiness);
    dJointSetHingeParam(record.joint, dParamStopCFM, m_sponginess);
}

void MovanaModel::updateJointAngles(int index, bool atStart)
{
    EpBodyData& record = *body(index);
    if (record.parent < 0 || !record.node || !record.body)
        return;
    const EpBodyData& parent = *body(record.parent);
    // When the parent takes no part in the drag, the angles keep their last values.
    if (!parent.active || !parent.body || !parent.node)
        return;
    const OxQuat orientation = record.node->getOrientation();
    // Removing the orientation turns each body's rotation back into the bone's world rotation, so
    // the two can be compared to get the rotation relative to the parent.
    const OxQuat parentWorld = parent.node->getOrientation().conjugate() * MovanaConversions::bodyRotation(parent.body);
    const OxQuat boneWorld = orientation.conjugate() * MovanaConversions::bodyRotation(record.body);
    const OxQuat local = boneWorld * parentWorld.conjugate();

    // The local rotation about the bone's own axes: the channels' rotation.
    OxVec3 axis;
    float angle = 0.0f;
    local.getValue(axis, angle);
    OxVec3 radians;
    // The rotation axis is brought into the bone's own frame, and the result is split into angles
    // in the bone's rotation order.
    OxQuat(orientation.conjugate().multVec(axis), angle).getValue(record.node->getRotationOrder(), radians);
    for (int channel = 0; channel < 3; ++channel) {
        // The sign is reversed to match the limits from jointAngle: a turn of 30 degrees is stored
        // as about -0.524.
        record.currentAngles[channel] = -radians[channel];
        if (atStart)
            record.startAngles[channel] = record.currentAngles[channel];
    }
    if (record.motor && dJointGetAMotorMode(record.motor) == dAMotorUser) {
        const OxRotationOrder order = record.node->getRotationOrder();
        // Uses the same mapping of motor axes to channels as setBallParams; the two must change
        // together, or the angles would be checked against another channel's limits.
        for (int k = 0; k < 3; ++k)
            dJointSetAMotorAngle(record.motor, k, record.currentAngles[order.getAxis(2 - k)]);
    }
}

void MovanaModel::refreshPinnedFlags()
{
    for (const auto& record : m_bodies) {
        const OxEasyPoseData* data = OxEasyPoseData::of(record->node);
        // A bone without pose data counts as unpinned.
        record->pinned = data && data->isPinned();
    }
}

int MovanaModel::bodyIndexOf(const OxNode* node) const
{
    // Null is refused before the search, since it would match a record that has no node. A node
    // outside the model also gives -1, which callers treat as no body.
    if (!node)
        return -1;
    for (int i = 0; i < bodyCount(); ++i) {
        if (body(i)->node == node)
            return i;
    }
    return -1;
}
