#pragma once

#include "oxshaderbrick.h"

// The "Photon Mapper(Camera)" brick of the category "Settings/": creatable by name; its parameters and code are
// still to come.
class OxPhotonMapGenerator : public OxShaderBrick {
    Q_OBJECT
public:
    OxPhotonMapGenerator();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
