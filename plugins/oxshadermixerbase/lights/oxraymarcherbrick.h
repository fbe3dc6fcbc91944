#pragma once

#include "oxshaderbrick.h"

// The "Ray Marcher" brick of the category "Volume/": creatable by name; its parameters and code are
// still to come.
class OxRayMarcherBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxRayMarcherBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
