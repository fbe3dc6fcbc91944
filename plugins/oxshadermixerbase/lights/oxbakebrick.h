#pragma once

#include "oxshaderbrick.h"

// The "Baker" brick: creatable by name; its parameters and code are
// still to come.
class OxBakeBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBakeBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
