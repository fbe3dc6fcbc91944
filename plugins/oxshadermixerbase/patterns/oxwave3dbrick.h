#pragma once

#include "oxshaderbrick.h"

// The "Wave 3D" brick: spherical sine waves around a centre in the object
// space of the shaded point.
class OxWave3DBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxWave3DBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
