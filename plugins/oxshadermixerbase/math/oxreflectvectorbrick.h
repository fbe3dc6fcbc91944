#pragma once

#include "oxshaderbrick.h"

// The "Reflect Vector" brick: the incident direction mirrored about the normal.
class OxReflectVectorBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxReflectVectorBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
