#pragma once

#include "oxshaderbrick.h"

// The "Components" brick of the category "Math/": creatable by name; its parameters and code are
// still to come.
class OxComponentBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxComponentBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
