#pragma once

#include "oxdescribedbrick.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"

#include <QPointer>

// The "Normal Map" brick: turns the shading normal by a tangent-space normal
// map. It needs the surface's tangent vectors, and asks its material for
// them once the map holds an image.
class OxNormalMapBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxNormalMapBrick();

    enum NormalMapSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    bool getNeedsTangentSpaceParams() const override;
    OxOutParam* getNOutput() const { return m_nOut; }
    OxPropertyParam* getMapParam() const { return m_map; }

public:
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    QPointer<OxPropertyParam> m_map;
    QPointer<OxOutParam> m_nOut;
};
