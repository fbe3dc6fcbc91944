/*
 * Takes one reference on the extra object when built and gives it back when destroyed; null is
 * allowed.
 */
#include "textraobjecttrackable.h"

#include "textraobject.h"

FU_IMPLEMENT_OBJECT_TYPE(TExtraObjectTrackable, FUTrackable)

TExtraObjectTrackable::TExtraObjectTrackable(TExtraObject* object) : m_object(object)
{
    if (m_object)
        m_object->AddRef();
}

TExtraObjectTrackable::~TExtraObjectTrackable()
{
    if (m_object)
        m_object->Release();
}
