#pragma once

#include <QString>

class OxBrickParam;

namespace OxObjectSpace {

// The expression of a solid pattern's point input: taken into object space
// when nothing feeds the input, so that the pattern moves with its object; a
// connected input is used as it comes.
QString point(const OxBrickParam* input, const QString& expression);

} // namespace OxObjectSpace
