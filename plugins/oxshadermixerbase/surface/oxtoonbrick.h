#pragma once

#include "oxshaderbrick.h"

// The "Toon" brick of the category "Toon/": creatable by name; its parameters and code are
// still to come.
class OxToonBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxToonBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
