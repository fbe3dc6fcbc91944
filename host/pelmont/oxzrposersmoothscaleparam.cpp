/*
 * Reports the low and high zones of a smooth scale, read from the core at each call, and tells
 * whether each zone is usable. The base class answers the rest.
 */
#include "oxzrposersmoothscaleparam.h"

#include "oxposersmoothscale.h"
#include "oxzrinterfacename.h"

OxZRPoserSmoothScaleParam::OxZRPoserSmoothScaleParam(OxPoserSmoothScale* param)
    : OxZRPoserJointParam(param, SmoothScale), m_smooth(param)
{
}

void OxZRPoserSmoothScaleParam::getSmoothZones(float* a, float* b, float* c, float* d)
{
    *a = m_smooth->getLowStart();
    *b = m_smooth->getLowEnd();
    *c = m_smooth->getHighStart();
    *d = m_smooth->getHighEnd();
}

// A zone is valid when it starts before it ends.
bool OxZRPoserSmoothScaleParam::loValid()
{
    // The comparison is strict: a zone from 10 to 10 is not valid, nor is one from 20 to 10.
    return m_smooth->getLowStart() < m_smooth->getLowEnd();
}

bool OxZRPoserSmoothScaleParam::hiValid()
{
    // Checked apart from the low zone, so one can be valid without the other.
    return m_smooth->getHighStart() < m_smooth->getHighEnd();
}

void OxZRPoserSmoothScaleParam::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRPoserSmoothScaleParam"))
        *out = static_cast<IOxZRPoserSmoothScaleParam*>(this);
}
