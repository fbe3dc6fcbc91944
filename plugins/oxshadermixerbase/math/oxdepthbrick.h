#pragma once

#include "oxshaderbrick.h"

// The "Depth" brick of the category "Math/": creatable by name; its parameters and code are
// still to come.
class OxDepthBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDepthBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
