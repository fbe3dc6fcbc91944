#pragma once

#include "oxshaderbrick.h"

// The "Clouds" brick of the category "Patterns/": creatable by name; its parameters and code are
// still to come.
class OxCloudsBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxCloudsBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
