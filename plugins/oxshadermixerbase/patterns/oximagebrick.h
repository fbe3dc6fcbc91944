#pragma once

#include "oxshaderbrick.h"

// The "Image" brick of the category "Patterns/": creatable by name; its parameters and code are
// still to come.
class OxImageBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxImageBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
