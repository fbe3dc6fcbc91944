#pragma once

#include "oxshaderbrick.h"

// The "Edge Blend" brick of the category "Math": creatable by name; its parameters and code are
// still to come.
class OxEdgeBlendBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxEdgeBlendBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
