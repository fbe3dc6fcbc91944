#pragma once

#include "oxshaderbrick.h"

// The "Base Light" brick of the category "Lights/": creatable by name; its parameters and code are
// still to come.
class OxBaseLightBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBaseLightBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
