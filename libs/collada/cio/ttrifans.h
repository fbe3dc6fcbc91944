#pragma once

#include "tsimpleprimitivelist.h"

// A set of triangle fans of a mesh; triangle strips never bind to it.
class TTriFans : public TSimplePrimitiveList<ICioTriFans, CioQueryTable::Class::TriFans> {
public:
    // owner: the geometry that makes the list, not counted.
    explicit TTriFans(ICioGeometry* owner);
};
