/*
 * Sorts a control point's keys by time and finds one by a linear scan that does not depend on the
 * order.
 */
#include "oxpointkeylist.h"

#include "oxpointkey.h"

#include <algorithm>

void OxPointKeyList::sort()
{
    std::stable_sort(begin(), end(), [](const OxPointKey* a, const OxPointKey* b) { return a->getTime() < b->getTime(); });
}

OxPointKey* OxPointKeyList::find(OxTime time) const
{
    for (OxPointKey* key : *this)
        if (key->getTime() == time)
            return key;
    return nullptr;
}
