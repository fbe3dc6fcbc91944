/*
 * Passes each call from a script straight to the brick set and keeps no copy of its own, so a
 * value read is the set's state at that moment and a value written lands in the set's attributes
 * or tokens. The set must not be null, since each slot dereferences the pointer.
 */
#include "oxbricksetscriptobject.h"

#include "oxbrickset.h"

OxBrickSetScriptObject::OxBrickSetScriptObject(OxBrickSet* set, QObject* parent) : QObject(parent), m_set(set) {}

int OxBrickSetScriptObject::getShaderType() const
{
    return m_set->getShaderType();
}

bool OxBrickSetScriptObject::isShadowPass() const
{
    return m_set->isShadowPass();
}

bool OxBrickSetScriptObject::isBakePass() const
{
    return m_set->isBakePass();
}

void OxBrickSetScriptObject::setStringAttrib(const QString& group, const QString& name, const QString& value)
{
    m_set->setStringAttrib(group, name, value);
}

void OxBrickSetScriptObject::setIntegerAttrib(const QString& group, const QString& name, int value)
{
    m_set->setIntegerAttrib(group, name, value);
}

void OxBrickSetScriptObject::setFloatAttrib(const QString& group, const QString& name, float value)
{
    m_set->setFloatAttrib(group, name, value);
}

void OxBrickSetScriptObject::setFloatToken(const QString& name, float value)
{
    m_set->setFloatToken(name, value);
}

void OxBrickSetScriptObject::setStringToken(const QString& name, const QString& value)
{
    m_set->setStringToken(name, value);
}
