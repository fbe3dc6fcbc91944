#pragma once

#include "oxmixblendmode.h"
#include "oxshaderbrick.h"

#include <QVector>

// The "Mix" brick of the category "Math/": creatable by name; its parameters and code are
// still to come.
class OxMixBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxMixBrick();

    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    // The blend modes, indexed by the operation selector's value; built when
    // the library loads, after the class factories, and destroyed before them.
    static const QVector<OxMixBlendMode> s_blendModes;
};
