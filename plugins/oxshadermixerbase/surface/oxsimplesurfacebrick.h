#pragma once

#include "oxshaderbrick.h"

// The "Surface" brick: creatable by name; its parameters and code are
// still to come.
class OxSimpleSurfaceBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSimpleSurfaceBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
