#pragma once

#include "oxshaderbrick.h"

// The "Length" brick: the length of a vector.
class OxLengthBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxLengthBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
