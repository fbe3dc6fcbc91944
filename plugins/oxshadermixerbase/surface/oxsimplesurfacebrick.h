#pragma once

#include "oxdescribedbrick.h"
#include "oxpasstoggles.h"

// The "Surface" root: the network upstream of it becomes one surface shader
// whose outputs Oi and Ci are its opacity and colour inputs. It sets the
// object's base colour and opacity, its ray visibility and hit modes and
// whether it receives shadows, and its two toggles choose the passes that
// use the shader.
class OxSimpleSurfaceBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSimpleSurfaceBrick();

    enum SimpleSurfaceSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    OX_DESCRIBED_BRICK_TYPE_SLOT
    bool isActiveInShadowPass() const override;
    bool isActiveInBeautyPass() const override;
    OX_DESCRIBED_BRICK_NAME_SLOT

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    OxPassToggles m_passes;
};
