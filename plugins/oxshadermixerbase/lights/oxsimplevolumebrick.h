#pragma once

#include "oxshaderbrick.h"

// The "Volume" brick: creatable by name; its parameters and code are
// still to come.
class OxSimpleVolumeBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSimpleVolumeBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
