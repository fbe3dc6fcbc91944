#pragma once

#include "oxshaderbrick.h"

// The "Spots" brick: a float spot mask, scaled noise of the point cut to zero
// below a threshold.
class OxSpotsBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSpotsBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
