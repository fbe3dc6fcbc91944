#pragma once

#include "oxshaderbrick.h"

// The "Normal Map" brick of the category "Displace/": creatable by name; its parameters and code are
// still to come.
class OxNormalMapBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxNormalMapBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
