#pragma once

#include "oxshaderbrick.h"

// The "Compare" brick of the category "Math/": creatable by name; its parameters and code are
// still to come.
class OxCompareBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxCompareBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
