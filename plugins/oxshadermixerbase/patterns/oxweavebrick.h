#pragma once

#include "oxdescribedbrick.h"

// The "Weave" brick: the float density of woven cloth over texture space,
// one call of the fragment's ox_weave.
class OxWeaveBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxWeaveBrick();

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    // Written empty; kept so that files of every version read alike.
    enum WeaveSection : short { SectionEmpty = 48 };
};
