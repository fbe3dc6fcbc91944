#pragma once

#include "oxdescribedbrick.h"
#include "oxpasstoggles.h"

#include "oxdefaultinparam.h"
#include "oxpropertyparam.h"

#include <QPointer>

// The "Displacement" root: the network upstream of it becomes one
// displacement shader whose outputs N and P are its "n" and "p" inputs. When
// the normal comes from the network it declares the displacement bound
// ("Displace Max") and turns on ray-traced displacement.
class OxDisplaceBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxDisplaceBrick();

    enum DisplaceSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    bool isActiveInShadowPass() const override;
    bool isActiveInBeautyPass() const override;
    OxDefaultInParam* getNIn() const { return m_n; }
    OxDefaultInParam* getPIn() const { return m_p; }
    OxPropertyParam* getMax() const { return m_max; }

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    OxPassToggles m_passes;
    QPointer<OxDefaultInParam> m_n;
    QPointer<OxDefaultInParam> m_p;
    QPointer<OxPropertyParam> m_max;
};
