/*
 * Turns core joint parameters into host wrappers and back, and answers what all kinds have in
 * common. The static wrap picks the wrapper class, whose constructor passes its kind down to this
 * base, and the shared getters forward to the core parameter.
 */
#include "oxzrposerjointparam.h"

#include "oxbone.h"
#include "oxposerbendparam.h"
#include "oxposerjointparam.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxzrbone.h"
#include "oxzrcreate.h"
#include "oxzrposerbendparam.h"
#include "oxzrposersmoothscaleparam.h"
#include "oxzrposertwistparam.h"

OxZRPoserJointParam::OxZRPoserJointParam(OxPoserJointParam* param, ParamType type) : m_param(param), m_type(type) {}

IOxZRPoserJointParam* OxZRPoserJointParam::wrap(OxPoserJointParam* param)
{
    // The core object's runtime type decides the wrapper; a null `param` fails all three casts and
    // ends in null.
    if (auto* bend = qobject_cast<OxPoserBendParam*>(param))
        return oxZRCreate<OxZRPoserBendParam>(bend);
    if (auto* twist = qobject_cast<OxPoserTwistParam*>(param))
        return oxZRCreate<OxZRPoserTwistParam>(twist);
    if (auto* smooth = qobject_cast<OxPoserSmoothScale*>(param))
        return oxZRCreate<OxZRPoserSmoothScaleParam>(smooth);
    return nullptr;
}

OxPoserJointParam* OxZRPoserJointParam::coreParam(IOxZRPoserJointParam* param)
{
    // The interface is a virtual base, so only dynamic_cast can go down from it; null or another
    // implementation's object gives null.
    auto* wrapper = dynamic_cast<OxZRPoserJointParam*>(param);
    return wrapper ? wrapper->m_param : nullptr;
}

int OxZRPoserJointParam::getParamType()
{
    return m_type;
}

bool OxZRPoserJointParam::isFlipped()
{
    return m_param->isFlipped();
}

int OxZRPoserJointParam::getAxis()
{
    return m_param->getAxis();
}

bool OxZRPoserJointParam::applyMatrices()
{
    return m_param->applyMatrices();
}

void OxZRPoserJointParam::getStaticMatrix(float m[16])
{
    m_param->getStaticMatrix().value(m);
}

void OxZRPoserJointParam::getDynamicMatrix(float m[16])
{
    m_param->getDynamicMatrix().value(m);
}

// The core keeps the driving channel; the host wants the bone that owns it.
IOxZRBone* OxZRPoserJointParam::getDriver()
{
    auto* bone = qobject_cast<OxBone*>(m_param->drivingNode());
    // A driver that is not a bone gives null.
    return bone ? oxZRCreate<OxZRBone>(bone, nullptr) : nullptr;
}
