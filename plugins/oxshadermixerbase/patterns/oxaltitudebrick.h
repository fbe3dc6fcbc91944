#pragma once

#include "oxshaderbrick.h"

// The "Altitude" brick of the category "Patterns/": creatable by name; its parameters and code are
// still to come.
class OxAltitudeBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxAltitudeBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
