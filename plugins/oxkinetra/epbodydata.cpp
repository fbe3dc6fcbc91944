/*
 * Destroys a record's ODE joints before the body they attach to, and nulls each handle so that a
 * repeated call does nothing.
 */
#include "epbodydata.h"

namespace {

void destroyJoint(dJointID& joint)
{
    if (joint)
        dJointDestroy(joint);
    joint = nullptr;
}

} // namespace

EpBodyData::~EpBodyData()
{
    destroyBody();
}

void EpBodyData::destroyBody()
{
    destroyJoints();
    if (body)
        dBodyDestroy(body);
    body = nullptr;
}

void EpBodyData::destroyJoints()
{
    destroyPins();
    destroyJoint(joint);
    destroyJoint(motor);
}

void EpBodyData::destroyPins()
{
    destroyJoint(pinBall);
    destroyJoint(pinFixed);
}
