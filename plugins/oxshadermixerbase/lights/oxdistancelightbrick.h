#pragma once

#include "oxshaderbrick.h"

// The "Distant Light" brick of the category "Lights/": creatable by name; its parameters and code are
// still to come.
class OxDistanceLightBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDistanceLightBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
