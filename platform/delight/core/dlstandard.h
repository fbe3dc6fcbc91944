#pragma once

#include "ri.h"

#include <string>

// Names of the standard filters and bases, as RIB spells them.
const char* dlFilterName(RtFilterFunc filter);        // "box", ...; "unknown" for other functions
RtFilterFunc dlFilterByName(const std::string& name); // null for an unknown name
// The standard basis of that name ("bezier", "b-spline", ...) or null.
const RtBasis* dlBasisByName(const std::string& name, int* step);
