#pragma once

#include "oxbrickparam.h"

// An input that, when nothing is linked to it, stands for a shading-language
// expression ("P", "Nf", "s" ...) written into the code as it is.
class OXCORE_EXPORT OxDefaultInParam : public OxBrickParam {
    Q_OBJECT
public:
    explicit OxDefaultInParam(int type = Float, const QString& argName = QString(), const QString& label = QString(),
                              const QString& expression = QString());
    int getDirection() const override { return ExpressionInput; }
};
