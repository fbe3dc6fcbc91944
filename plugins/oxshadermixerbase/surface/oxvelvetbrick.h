#pragma once

#include "oxshaderbrick.h"

// The "Velvet" brick: a sheen of light scattered back towards its source and a rim at grazing view angles.
class OxVelvetBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxVelvetBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
