#pragma once

#include "oxshaderbrick.h"

// The "Wave 3D" brick of the category "Patterns/": creatable by name; its parameters and code are
// still to come.
class OxWave3DBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxWave3DBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
