#pragma once

#include "oxshaderbrick.h"

// "Fog-Simple", a exponential fog: the colour and opacity fade towards a background colour and full opacity with the viewing
// distance.
class OxSimpleFogBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSimpleFogBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
