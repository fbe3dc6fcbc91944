#pragma once

#include "oxshaderbrick.h"

// The "Displace-Standard" brick of the category "Displace/": creatable by name; its parameters and code are
// still to come.
class OxStandardDisplaceBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxStandardDisplaceBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
