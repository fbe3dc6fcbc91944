#pragma once

#include "oxshaderbrick.h"

// The "Normalize" brick: a vector scaled to unit length.
class OxNormalizeBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxNormalizeBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
