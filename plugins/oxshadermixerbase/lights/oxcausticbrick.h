#pragma once

#include "oxshaderbrick.h"

// The "Caustic Light(Camera)" brick: creatable by name; its parameters and code are
// still to come.
class OxCausticBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxCausticBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
