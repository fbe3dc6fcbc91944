#pragma once

#include "svmops.h"

#include <vector>

// The standard functions and operators of the shading language as machine operations.
class SvmLibrary {
public:
    static const std::vector<SvmOp>& ops();
};
