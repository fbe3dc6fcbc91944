#pragma once

#include "oxcore_export.h"

class OxApp;

// Registers the import and export framework's classes (the File > Import and
// File > Export actions) and gives scripts the two managers' types.
OXCORE_EXPORT void oxRegisterFileIOClasses(OxApp* app);
