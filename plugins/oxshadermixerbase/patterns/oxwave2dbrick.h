#pragma once

#include "oxshaderbrick.h"

// The "Wave 2D" brick: circular sine waves around a centre in texture
// (s, t) space.
class OxWave2DBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxWave2DBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
