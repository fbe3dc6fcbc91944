#pragma once

#include "oxshaderbrick.h"

// The "Indirect Light(Camera)" brick: creatable by name; its parameters and code are
// still to come.
class OxIndirectLightBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxIndirectLightBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
