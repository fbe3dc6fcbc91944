#pragma once

#include "oxmatrixtransformbrick.h"

// The "Matrix NTransform" brick: a normal carried from a named space by the
// matrix fed to it.
class OxNormalMatrixTransformBrick : public OxMatrixTransformBrick {
    Q_OBJECT
public:
    OxNormalMatrixTransformBrick();

public Q_SLOTS:
    QString getPreferredName() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
