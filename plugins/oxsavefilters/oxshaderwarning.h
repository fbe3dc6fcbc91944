#pragma once

#include <QString>

// Reports misuse of a shader-driven class on the Qt warning output.
void oxShaderWarning(const QString& text);
