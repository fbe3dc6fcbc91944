#pragma once

#include "oxshaderbrick.h"

// The "Oxa Material" brick of the category "Materials/": creatable by name; its parameters and code are
// still to come.
class OxDefaultMaterialBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDefaultMaterialBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
