/*
 * Answers for a bend by asking the core parameter at each call, so nothing is cached here. What
 * all joint parameters share is left to the base class, which receives the same core pointer and
 * the Bend kind.
 */
#include "oxzrposerbendparam.h"

#include "oxposerbendparam.h"
#include "oxzrinterfacename.h"

OxZRPoserBendParam::OxZRPoserBendParam(OxPoserBendParam* param) : OxZRPoserJointParam(param, Bend), m_bend(param) {}

bool OxZRPoserBendParam::applyAngles()
{
    return m_bend->applyAngles();
}

// All four pointers must be valid, since each is written unconditionally.
void OxZRPoserBendParam::getAngles(float* a, float* b, float* c, float* d)
{
    *a = m_bend->getStaticA();
    *b = m_bend->getDynamicB();
    *c = m_bend->getDynamicC();
    *d = m_bend->getStaticD();
}

bool OxZRPoserBendParam::applyBulges()
{
    return m_bend->applyBulges();
}

// The order is positive left, positive right, negative left, negative right.
void OxZRPoserBendParam::getBulges(float* a, float* b, float* c, float* d)
{
    *a = m_bend->getPosLeftBulge();
    *b = m_bend->getPosRightBulge();
    *c = m_bend->getNegLeftBulge();
    *d = m_bend->getNegRightBulge();
}

void OxZRPoserBendParam::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRPoserBendParam"))
        *out = static_cast<IOxZRPoserBendParam*>(this);
}
