#pragma once

#include "surface/oxdiffusebrick.h"

// The "Translucence" brick: the diffuse brick evaluated for the back of the
// surface, so that a thin surface lit from behind lets the light through. It
// keeps the diffuse brick's parameters, the output "diffColor" included,
// which stored connections name.
class OxTranslucenceBrick : public OxDiffuseBrick {
    Q_OBJECT
public:
    OxTranslucenceBrick();

    QString getPreferredName() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
