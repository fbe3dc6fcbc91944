#pragma once

#include "oxcore_export.h"

class OxApp;

// Registers what preset scripts use of the core beyond the scene classes:
// the preset helper that `new OxPresetHelper` makes.
OXCORE_EXPORT void oxRegisterPresetEnvironment(OxApp* app);
