#pragma once

#include "oxshaderbrick.h"

// The "Tile" brick of the category "Patterns/": creatable by name; its parameters and code are
// still to come.
class OxTileBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxTileBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
