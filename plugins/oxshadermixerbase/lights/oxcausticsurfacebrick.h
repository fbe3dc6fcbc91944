#pragma once

#include "oxshaderbrick.h"

// The "Caustics(Surface)" brick of the category "Settings/": creatable by name; its parameters and code are
// still to come.
class OxCausticSurfaceBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxCausticSurfaceBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
