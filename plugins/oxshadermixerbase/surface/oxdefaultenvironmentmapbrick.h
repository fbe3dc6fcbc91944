#pragma once

#include "oxshaderbrick.h"

// The "Default Environment Map" brick: a colour that, when it carries an
// image map, is scaled by that map looked up as an environment.
class OxDefaultEnvironmentMapBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDefaultEnvironmentMapBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
