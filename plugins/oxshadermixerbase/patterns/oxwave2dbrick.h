#pragma once

#include "oxshaderbrick.h"

// The "Wave 2D" brick of the category "Patterns/": creatable by name; its parameters and code are
// still to come.
class OxWave2DBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxWave2DBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
