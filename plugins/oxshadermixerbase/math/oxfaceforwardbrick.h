#pragma once

#include "oxshaderbrick.h"

// The "Face Forward" brick: N turned to face against the incident direction I, judged by Ng.
class OxFaceForwardBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxFaceForwardBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
