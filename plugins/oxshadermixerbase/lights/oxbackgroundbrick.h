#pragma once

#include "oxshaderbrick.h"

// The "Backdrop" brick of the category "Imager/": creatable by name; its parameters and code are
// still to come.
class OxBackgroundBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxBackgroundBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
