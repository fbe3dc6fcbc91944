#pragma once

#include "oxcore_export.h"

class OxApp;

// Registers what preset scripts use of the core beyond the scene classes:
// the preset helper that `new OxPresetHelper` makes, the settings trees
// that `new OxSettings` makes, scripts as `OxScript`, file names as `OxFile`,
// vectors and rotations (`OxVec3`, `OxQuat`), pictures (`Pixmap`),
// the widgets of option dialogs (`OxDialog` and the ones inside it), the
// application as `App`, and the functions of OxScriptGlobals.
OXCORE_EXPORT void oxRegisterPresetEnvironment(OxApp* app);
