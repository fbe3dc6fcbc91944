#pragma once

#include "oxshaderbrick.h"

// The "Brick Displacement" brick of the category "Displace/": creatable by name; its parameters and code are
// still to come.
class OxBrickDisplacementBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBrickDisplacementBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
