#pragma once

#include "oxdefaultinparam.h"
#include "oxdescribedbrick.h"

#include <QPointer>

// The "Trace" brick: traces rays from a point along its R input, or along the
// mirror reflection of the incident direction when nothing feeds R, and gives
// the colour they find, the transmission along them and the hit distance.
class OxTraceBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxTraceBrick();

    enum TraceSection : short { SectionMembers = 0x3000 };

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    QPointer<OxDefaultInParam> m_reflectVectorIn;
};
