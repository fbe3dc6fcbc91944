#pragma once

#include "oxshaderbrick.h"

// The "Smoke" brick of the category "Volume/": creatable by name; its parameters and code are
// still to come.
class OxSmokeBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSmokeBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
