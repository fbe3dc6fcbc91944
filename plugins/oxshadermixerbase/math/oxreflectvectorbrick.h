#pragma once

#include "oxshaderbrick.h"

// The "Reflect Vector" brick of the category "Math/": creatable by name; its parameters and code are
// still to come.
class OxReflectVectorBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxReflectVectorBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
