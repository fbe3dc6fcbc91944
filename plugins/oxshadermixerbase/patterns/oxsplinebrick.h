#pragma once

#include "oxshaderbrick.h"

// The "Spline" brick of the category "Patterns/": creatable by name; its parameters and code are
// still to come.
class OxSplineBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSplineBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
