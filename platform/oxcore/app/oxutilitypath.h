#pragma once

#include "oxcore_export.h"

#include <QString>

// The path of the bundled program `name` in the application's utilities
// folder, with the platform's executable suffix.
OXCORE_EXPORT QString oxUtilityPath(const QString& name);
// The same for a program of the renderer kit in the home folder's "bin" folder.
OXCORE_EXPORT QString oxHomeToolPath(const QString& name);
