#pragma once

#include "tsimpleprimitivelist.h"

// A set of connected line strips of a mesh.
class TLineStrips : public TSimplePrimitiveList<ICioLineStrips, CioQueryTable::Class::LineStrips> {
public:
    // owner: the geometry that makes the list, not counted.
    explicit TLineStrips(ICioGeometry* owner);
};
