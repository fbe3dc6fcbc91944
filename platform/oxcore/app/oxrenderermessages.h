#pragma once

#include "oxcore_export.h"

#include <QLoggingCategory>

// The renderer's information messages ("nuvora.renderer", info level): they
// reach the log only when asked for, as with
// QT_LOGGING_RULES="nuvora.renderer.info=true"; warnings and errors always do.
OXCORE_EXPORT const QLoggingCategory& oxRendererMessages();
// Whether a renderer message of `severity` (0 information, 1 warning,
// 2 error, 3 severe error) is reported.
OXCORE_EXPORT bool oxReportsRendererMessage(int severity);
