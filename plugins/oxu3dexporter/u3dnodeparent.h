#pragma once

#include "u3dstring.h"

#include <array>

// A parent of a node, by name (empty: the world), with the node's 4x4
// transform relative to it.
struct U3DNodeParent {
    U3DString name;
    std::array<float, 16> transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
