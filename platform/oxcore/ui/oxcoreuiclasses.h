#pragma once

#include "oxcore_export.h"

class OxApp;

// Registers the core's own interface classes (its actions and the selection
// tool) with the application's class factories, before any plug-in's, and
// gives scripts the "MessageBox" and "OxQuestions" globals.
OXCORE_EXPORT void oxRegisterCoreUiClasses(OxApp* app);
