#pragma once

#include "oxshaderbrick.h"

// The "Transform" brick of the category "Math/": creatable by name; its parameters and code are
// still to come.
class OxTransformBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxTransformBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
