#pragma once

#include "oxshaderbrick.h"

// The "Dead End" brick: one float input and no code, a sink for an output
// that feeds nothing else.
class OxEndBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxEndBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    // No code: null.
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
