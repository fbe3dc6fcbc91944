#pragma once

#include "oxshaderbrick.h"

// The "Toon Outline" brick of the category "Toon/": creatable by name; its parameters and code are
// still to come.
class OxToonOutlineBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxToonOutlineBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
