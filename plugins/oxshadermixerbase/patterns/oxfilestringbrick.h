#pragma once

#include "oxshaderbrick.h"

// The "File String" brick of the category "Constructed/Helpers": creatable by name; its parameters and code are
// still to come.
class OxFileStringBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxFileStringBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
