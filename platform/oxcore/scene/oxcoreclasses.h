#pragma once

#include "oxcore_export.h"

class OxApp;

// Registers the class factories of the core's storable classes with the
// application (so scene files and scripts can create them by name), creates
// the image manager and makes the scene reachable from scripts as "Scene".
OXCORE_EXPORT void oxRegisterCoreClasses(OxApp* app);
