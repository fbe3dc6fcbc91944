#pragma once

#include "ioxzr.h"

class OxFloatProperty;

// Fills `out` from a control (limits, raw value, hidden; the padding bytes
// stay as they were) and returns the limits query's own result.
bool oxZRFillControlInfo(const OxFloatProperty& control, OxZRControlInfo* out);
