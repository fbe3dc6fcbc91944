#pragma once

#include "oxsettings.h"

namespace oxtest {

// Settings as a brick with a list of inputs named by the user stores them:
// `labels` gives three inputs by "param_<n>" from `firstIndex` on, the first
// labelled `first`, the second empty and the third labelled `last`; `tree`
// holds them as its group `group`.
struct InputLabelSettings {
    InputLabelSettings(const char* group, const char* first, const char* last, int firstIndex);

    OxSettings labels;
    OxSettings tree;
};

} // namespace oxtest
