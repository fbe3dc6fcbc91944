#pragma once

#include "oxtransformbrick.h"

// The "NTransform" brick: a normal carried from one named space into another.
class OxNormalTransformBrick : public OxTransformBrick {
    Q_OBJECT
public:
    OxNormalTransformBrick();

public Q_SLOTS:
    QString getPreferredName() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
