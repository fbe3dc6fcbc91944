#pragma once

#include "oxshaderbrick.h"

// The "Tiler" brick: repeats and shifts the texture coordinates, each
// becoming (coordinate * frequency + offset) modulo 1.
class OxTilerBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxTilerBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
