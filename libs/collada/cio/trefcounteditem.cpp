/*
 * Counts references in a plain int and deletes the object from inside Release.
 */
#include "trefcounteditem.h"

void TRefCountedItem::AddRef()
{
    ++m_count;
}

int TRefCountedItem::Release()
{
    // A local copy, since the member is gone after the delete.
    const int count = --m_count;
    if (count < 1)
        delete this;
    return count;
}
