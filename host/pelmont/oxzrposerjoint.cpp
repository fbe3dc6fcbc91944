/*
 * Forwards a host's questions about a joint to the core and wraps a parameter anew at each
 * request.
 */
#include "oxzrposerjoint.h"

#include "oxposerjoint.h"
#include "oxzrinterfacename.h"
#include "oxzrposerjointparam.h"

OxZRPoserJoint::OxZRPoserJoint(OxPoserJoint* joint) : m_joint(joint) {}

bool OxZRPoserJoint::isBendingOn()
{
    return m_joint->bendingOn();
}

int OxZRPoserJoint::getNumParams()
{
    return m_joint->getNumParams();
}

IOxZRPoserJointParam* OxZRPoserJoint::getParam(int index)
{
    if (index < 0 || index >= m_joint->getNumParams())
        return nullptr;
    // An index in range can still give null, when the parameter is of a kind that wrap does not
    // recognise.
    return OxZRPoserJointParam::wrap(m_joint->getParam(index));
}

void OxZRPoserJoint::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRPoserJoint"))
        *out = static_cast<IOxZRPoserJoint*>(this);
}
