#pragma once

#include "tsimpleprimitivelist.h"

// A set of triangle strips of a mesh; triangle fans never bind to it.
class TTriStrips : public TSimplePrimitiveList<ICioTriStrips, CioQueryTable::Class::TriStrips> {
public:
    // owner: the geometry that makes the list, not counted.
    explicit TTriStrips(ICioGeometry* owner);
};
