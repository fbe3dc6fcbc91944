/*
 * Simulates a drag by pulling one body toward a target and stepping the ODE world. A step first
 * trims the bodies' velocities, then alternates force, world step and new motor angles, and last
 * puts inactive bodies back on their bones. The best distance reached is kept between calls, so a
 * repeated step can tell whether the point still closes in. Bones change in writeBackPose alone;
 * until then bonePoint and bodyPoint can differ.
 */
#include "movanadragloop.h"

#include "movanaconversions.h"
#include "movanamodel.h"
#include "movanaworld.h"
#include "oxskeleton.h"

namespace {

// Iterations of the quick solver.
constexpr int QuickIterations = 5;

} // namespace

OxVec3 MovanaDragLoop::bonePoint() const
{
    const EpBodyData* dragged = m_model.draggedBody() >= 0 ? m_model.body(m_model.draggedBody()) : nullptr;
    return dragged ? pointOf(dragged->node) : OxVec3();
}

OxVec3 MovanaDragLoop::pointOf(const OxNode* bone) const
{
    if (!bone)
        return OxVec3();
    switch (m_dragPosition) {
    case DragOrigin:
        return bone->getWSPos();
    case DragEndPoint:
        return MovanaModel::endPointOf(bone);
    default:
        return MovanaModel::boxCenterOf(bone);
    }
}

// Follows the simulated body: the offsets stored in the body's frame are turned to world space and
// added to its position.
OxVec3 MovanaDragLoop::bodyPoint() const
{
    const EpBodyData* dragged = m_model.draggedBody() >= 0 ? m_model.body(m_model.draggedBody()) : nullptr;
    if (!dragged || !dragged->body)
        return OxVec3();
    const OxVec3 position = MovanaConversions::bodyPosition(dragged->body);
    switch (m_dragPosition) {
    case DragOrigin:
        return position;
    case DragEndPoint:
        return position + MovanaConversions::vectorToWorld(dragged->body, dragged->localEndPoint);
    default:
        return position + MovanaConversions::vectorToWorld(dragged->body, dragged->localBoxCenter);
    }
}

bool MovanaDragLoop::step(const OxVec3& target, bool fromMouse)
{
    const int draggedIndex = m_model.draggedBody();
    // Without a dragged body there is nothing to repeat, so this returns false even when the step
    // count is zero.
    if (draggedIndex < 0 || !m_model.body(draggedIndex)->body)
        return false;
    dBodyID dragged = m_model.body(draggedIndex)->body;

    // A new target restarts the approach; a repeated one keeps the velocities
    // toward it only while the point has not drifted off its best approach.
    const OxVec3 offset = target - bonePoint();
    const float distance = offset.length();
    // Setting the best distance to the present one makes the test below true, so a mouse move
    // keeps the velocities that lead toward the new target.
    if (fromMouse)
        m_bestDistance = distance;
    keepVelocityTowardTarget(offset.normalized(), distance <= m_bestDistance);

    bool far = m_numberOfSteps <= 0;
    // The force is worked out afresh for each world step, since ODE clears the accumulated forces
    // after stepping.
    for (int s = 0; s < m_numberOfSteps; ++s) {
        const OxVec3 current = bodyPoint();
        OxVec3 force = target - current;
        const float length = force.length();
        // Measured before the world step, so the returned value does not include the movement of
        // the last step.
        far = length > FarDistance;
        m_bestDistance = qMin(m_bestDistance, length);
        // Scales the length and keeps the direction: an offset of length 100 is multiplied by 0.75
        // and pulls with 75.
        if (length > MaximumForce)
            force *= MaximumForce / length;
        // Applied at the drag point and not at the body's centre, so that the pull can also turn
        // the bone.
        dBodyAddForceAtPos(dragged, force.x, force.y, force.z, current.x, current.y, current.z);
        stepWorld();
        for (int i = 0; i < m_model.bodyCount(); ++i) {
            const EpBodyData& record = *m_model.body(i);
            // A user-mode motor does not measure its angles, so they must be supplied after every
            // world step. Hinges have no motor and are passed over.
            if (record.active && record.motor && record.parent >= 0 && m_model.body(record.parent)->active)
                m_model.updateJointParams(i, false);
        }
    }
    // Position and rotation of inactive bodies are reset from their bones, so movement from the
    // world steps does not stay in them.
    for (int i = 0; i < m_model.bodyCount(); ++i) {
        if (!m_model.body(i)->active)
            m_model.placeBodyOnBone(i);
    }
    return far;
}

void MovanaDragLoop::keepVelocityTowardTarget(const OxVec3& direction, bool closingIn) const
{
    for (int i = 0; i < m_model.bodyCount(); ++i) {
        const EpBodyData& record = *m_model.body(i);
        if (!record.active || !record.body)
            continue;
        const dReal* v = dBodyGetLinearVel(record.body);
        // The velocity's component along the unit direction. For velocity 3, 4, 0 and direction 1,
        // 0, 0 it is 3, and 3, 0, 0 is kept; a negative component stops the body.
        const float along = float(v[0]) * direction.x + float(v[1]) * direction.y + float(v[2]) * direction.z;
        if (along < 0.0f || !closingIn) {
            dBodySetLinearVel(record.body, 0, 0, 0);
            dBodySetForce(record.body, 0, 0, 0);
            dBodySetTorque(record.body, 0, 0, 0);
        } else {
            const OxVec3 kept = direction * along;
            dBodySetLinearVel(record.body, kept.x, kept.y, kept.z);
        }
        // Spin is dropped in both cases, so no turning carries over from one step to the next.
        dBodySetAngularVel(record.body, 0, 0, 0);
    }
}

void MovanaDragLoop::stepWorld() const
{
    const dWorldID world = MovanaWorld::id();
    switch (m_solver) {
    case QuickSolver:
        dWorldSetQuickStepNumIterations(world, QuickIterations);
        dWorldQuickStep(world, m_stepSize);
        break;
    case AccurateSolver:
    case AccurateSolver2:
        dWorldStep(world, m_stepSize);
        break;
    default:
        break;
    }
}

void MovanaDragLoop::writeBackPose(const OxSkeleton* figure, const OxNode* manipulated) const
{
    for (int i = 0; i < m_model.bodyCount(); ++i) {
        const EpBodyData& record = *m_model.body(i);
        OxBone* bone = record.node;
        if (!record.active || !record.body || !bone || bone->getSkeleton() != figure || bone->getFollowBone())
            continue;
        // The first record is written when its bone is the one manipulated, or when the model has
        // an anchor and this record is not pinned itself. Otherwise the figure's root stays put.
        if (i == 0 && bone != manipulated && !(m_model.anchorPresent() && !record.pinned))
            continue;
        // Undoes MovanaModel::boneBodyRotation, which puts the orientation in front of the world
        // rotation. Records hold parents before children, so a parent's rotation is set first.
        bone->setWSRot(bone->getOrientation().conjugate() * MovanaConversions::bodyRotation(record.body));
        if (i == 0)
            bone->setWSPos(MovanaConversions::bodyPosition(record.body));
    }
}
