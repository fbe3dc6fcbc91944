#pragma once

#include "oxshaderbrick.h"

// The "Granite" brick of the category "Patterns/": creatable by name; its parameters and code are
// still to come.
class OxGraniteBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxGraniteBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
