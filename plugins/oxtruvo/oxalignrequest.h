#pragma once

#include <array>

// What the user asks of one axis: a choice of its list (0 to 10) and, for
// align and stack choices, whether the grid size or gap `value` (in
// centimetres) is used.
struct OxAlignRequest {
    int choice = 0;
    bool checked = false;
    float value = 0.0f;
};

using OxAlignRequests = std::array<OxAlignRequest, 3>;
