#pragma once

#include "oxshaderbrick.h"

// "Light Decay": a distance falloff from the light vector, 1 over its length
// to the "Decay Power", for the "decay" input of a light root's light scope.
class OxLightDecayBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxLightDecayBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
