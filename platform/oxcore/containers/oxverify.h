#pragma once

#include "oxcore_export.h"

#include <QString>

// Reports a programming error on Qt's warning output as "file(line): message".
// Only the file name of `file` is kept so the text does not depend on the build folder.
OXCORE_EXPORT void oxReportProgrammingError(const char* file, int line, const QString& message);

// Reports a failed OX_VERIFY and returns false.
OXCORE_EXPORT bool oxVerifyFailed(const char* file, int line, const char* condition);

// Soft assert for programmer mistakes: logs when `cond` is false and evaluates to the
// condition, so callers recover with `if (!OX_VERIFY(p)) return;`.
#define OX_VERIFY(cond) (static_cast<bool>(cond) ? true : oxVerifyFailed(__FILE__, __LINE__, #cond))
