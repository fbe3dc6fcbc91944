#pragma once

#include "oxshaderbrick.h"

// The "Ambient" brick: the ambient light at the point; it has no inputs.
class OxAmbientBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxAmbientBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
