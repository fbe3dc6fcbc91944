/*
 * Answers for a twist by forwarding to the core parameter, with the shared answers left to the
 * base class.
 */
#include "oxzrposertwistparam.h"

#include "oxposertwistparam.h"
#include "oxzrinterfacename.h"

OxZRPoserTwistParam::OxZRPoserTwistParam(OxPoserTwistParam* param) : OxZRPoserJointParam(param, Twist), m_twist(param) {}

bool OxZRPoserTwistParam::applyBlend()
{
    return m_twist->applyBlend();
}

// Both pointers must be valid, since each is written unconditionally.
void OxZRPoserTwistParam::getBlendZone(float* start, float* end)
{
    *start = m_twist->getStart();
    *end = m_twist->getEnd();
}

void OxZRPoserTwistParam::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRPoserTwistParam"))
        *out = static_cast<IOxZRPoserTwistParam*>(this);
}
