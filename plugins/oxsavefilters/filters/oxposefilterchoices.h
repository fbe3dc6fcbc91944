#pragma once

#include "oxpresetrowchoices.h"
#include "oxtime.h"

// What the pose filter's options frame chose last: the animated range and
// the rows of "Record Custom".
class OxPoseFilterChoices : public OxPresetRowChoices {
public:
    // The one set of the process, shared by the filter and its frame.
    static OxPoseFilterChoices& shared();

    OxTime rangeStart = 0;
    OxTime rangeEnd = 0;
};
