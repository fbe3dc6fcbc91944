#pragma once

#include "oxdefaultinparam.h"
#include "oxdescribedbrick.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"

#include <QPointer>

// The "Displace-Standard" brick: moves the point along the normal by a value
// mapped into a min-max range and scaled by a strength, and turns the normal
// to match. Feeding the displacement root, it declares the displacement bound.
class OxStandardDisplaceBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxStandardDisplaceBrick();

    enum StandardDisplaceSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    OxOutParam* getNOutput() const { return m_nOut; }
    OxOutParam* getPOutput() const { return m_pOut; }
    OxDefaultInParam* getNIn() const { return m_inN; }
    OxDefaultInParam* getPIn() const { return m_inP; }

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    QPointer<OxOutParam> m_nOut;
    QPointer<OxOutParam> m_pOut;
    QPointer<OxPropertyParam> m_displace;
    QPointer<OxPropertyParam> m_min;
    QPointer<OxPropertyParam> m_max;
    QPointer<OxPropertyParam> m_strength;
    QPointer<OxDefaultInParam> m_inP;
    QPointer<OxDefaultInParam> m_inN;
    QPointer<OxDefaultInParam> m_inNg;
};
