/*
 * Anchors a deformer and keeps a guarded link back to it, which OxWarpen::setBase sets.
 */
#include "oxwarpenbase.h"

#include "oxwarpen.h"

OxWarpenBase::OxWarpenBase(const QString& name) : OxNode(name) {}

OxWarpen* OxWarpenBase::getWarpen() const
{
    return m_warpen;
}

void OxWarpenBase::setWarpen(OxWarpen* warpen)
{
    m_warpen = warpen;
}
