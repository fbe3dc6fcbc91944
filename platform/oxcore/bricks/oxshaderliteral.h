#pragma once

#include "oxcore_export.h"

#include <QString>

class OxProperty;

// Shading-language literals for values that reach generated code.
namespace OxShaderLiteral {
// A string literal; quotes, backslashes and control characters are escaped so
// that no text can end the literal and add code.
OXCORE_EXPORT QString string(const QString& text);
// A float written so that it reads back as the same value.
OXCORE_EXPORT QString number(double value);
// The value of a property as a literal of `type` (an OxBrickParam type).
OXCORE_EXPORT QString property(const OxProperty* property, int type);
} // namespace OxShaderLiteral
