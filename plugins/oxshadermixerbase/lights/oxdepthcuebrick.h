#pragma once

#include "oxshaderbrick.h"

// "Depth Cue", a linear depth fade: between two depths the colour fades to a background colour and the opacity to full.
class OxDepthCueBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDepthCueBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
