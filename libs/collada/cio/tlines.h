#pragma once

#include "tsimpleprimitivelist.h"

// A set of separate line segments of a mesh.
class TLines : public TSimplePrimitiveList<ICioLines, CioQueryTable::Class::Lines> {
public:
    // owner: the geometry that makes the list, not counted.
    explicit TLines(ICioGeometry* owner);
};
