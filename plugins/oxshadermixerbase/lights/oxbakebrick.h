#pragma once

#include "oxdescribedbrick.h"

// "Baker": the root of a bake shader, a surface shader run only in the bake
// pass. The "BakeType" token picks which of its three inputs is written into
// the file "BakeFileName" at (s, t); each input's network sits in a scope of
// its own, so only the chosen one is evaluated.
class OxBakeBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxBakeBrick();

public Q_SLOTS:
    bool isActiveInShadowPass() const override;
    bool isActiveInBeautyPass() const override;
    bool isActiveInBakePass() const override;

public:
    // Opens the bake block up to the first branch.
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    // Ends the branch of scope `scope`; the last one bakes the result.
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;
    // White colour and opacity, visibility to secondary rays, and the
    // "__noshadows" token from "Accept Shadows".
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
};
