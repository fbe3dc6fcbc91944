#pragma once

#include "oxshaderbrick.h"

// The "Clamp And Step" brick of the category "Math/": creatable by name; its parameters and code are
// still to come.
class OxClampBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxClampBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
