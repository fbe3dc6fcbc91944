#pragma once

#include "oxshaderbrick.h"

// The "Macro" brick of the category "Constructed/": creatable by name; its parameters and code are
// still to come.
class OxBuilderMacroBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBuilderMacroBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
