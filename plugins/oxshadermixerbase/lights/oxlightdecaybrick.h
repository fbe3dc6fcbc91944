#pragma once

#include "oxshaderbrick.h"

// The "Light Decay" brick of the category "Lighting/": creatable by name; its parameters and code are
// still to come.
class OxLightDecayBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxLightDecayBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
