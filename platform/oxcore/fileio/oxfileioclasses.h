#pragma once

#include "oxcore_export.h"

class OxApp;

// Registers the import framework's classes (the File > Import action) and
// gives scripts the import manager's type.
OXCORE_EXPORT void oxRegisterFileIOClasses(OxApp* app);
