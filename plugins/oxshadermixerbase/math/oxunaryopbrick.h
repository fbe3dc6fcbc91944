#pragma once

#include "oxshaderbrick.h"

// The "Math 1" brick of the category "Math/": creatable by name; its parameters and code are
// still to come.
class OxUnaryOpBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxUnaryOpBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
