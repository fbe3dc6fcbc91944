#pragma once

#include "oxshaderbrick.h"

// The "Environment Map" brick: an environment map file looked up in a direction.
class OxEnvironmentMapBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxEnvironmentMapBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
