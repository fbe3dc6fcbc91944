#pragma once

#include "oxshaderbrick.h"

// The "Depth Cue" brick of the category "Volume/": creatable by name; its parameters and code are
// still to come.
class OxDepthCueBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxDepthCueBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
