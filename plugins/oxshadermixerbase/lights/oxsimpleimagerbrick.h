#pragma once

#include "oxshaderbrick.h"

// The "Imager" brick: creatable by name; its parameters and code are
// still to come.
class OxSimpleImagerBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSimpleImagerBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
