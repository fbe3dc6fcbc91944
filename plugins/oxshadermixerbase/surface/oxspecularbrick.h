#pragma once

#include "oxshaderbrick.h"

// The "Specular" brick of the category "Lighting/": creatable by name; its parameters and code are
// still to come.
class OxSpecularBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSpecularBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
