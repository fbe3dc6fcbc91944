#pragma once

#include "oxshaderbrick.h"

// "Shadow Catcher": in a surface network, sums the __inShadow values the
// lights report into a shadow mask (1 also where no light reaches), for
// surfaces that only catch shadows.
class OxShadowCatcherBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxShadowCatcherBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
