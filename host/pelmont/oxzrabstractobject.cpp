/*
 * Keeps the count in a plain int without locking, so calls on one wrapper must not overlap between
 * threads.
 */
#include "oxzrabstractobject.h"

void OxZRAbstractObject::addRef()
{
    ++m_refCount;
}

void OxZRAbstractObject::release()
{
    if (--m_refCount == 0)
        delete this;
}

int OxZRAbstractObject::getRefCount()
{
    return m_refCount;
}

bool OxZRAbstractObject::isUnshared()
{
    return m_refCount < 2;
}

bool OxZRAbstractObject::isShared()
{
    return m_refCount > 1;
}
