/*
 * Walks up the parent records comparing addresses, so equal names never match.
 */
#include "fuobjecttype.h"

bool FUObjectType::Includes(const FUObjectType& other) const
{
    for (const FUObjectType* type = this; type != nullptr; type = type->m_parent) {
        if (type == &other)
            return true;
    }
    return false;
}
