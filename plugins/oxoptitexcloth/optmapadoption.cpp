/*
 * Reparents an unowned map; one with any parent is cloned first.
 */
#include "optmapadoption.h"

#include "oxmap.h"

OxMap* adoptLoadedMap(OxMap* map, QObject* owner)
{
    if (!map)
        return nullptr;
    OxMap* adopted = map->parent() ? map->clone() : map;
    adopted->setParent(owner);
    return adopted;
}
