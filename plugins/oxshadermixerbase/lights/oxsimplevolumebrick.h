#pragma once

#include "oxboolproperty.h"
#include "oxdescribedbrick.h"
#include "oxenumproperty.h"

#include <QPointer>

// "Volume": the root of a volume shader's network. "Volume Type" makes it an
// atmosphere or an interior shader; it assigns Ci and Oi from its inputs.
class OxSimpleVolumeBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSimpleVolumeBrick();

public Q_SLOTS:
    int type() const override;
    bool isActiveInShadowPass() const override;
    bool isActiveInBeautyPass() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    QPointer<OxEnumProperty> m_volumeType;
    QPointer<OxBoolProperty> m_beautyPass;
    QPointer<OxBoolProperty> m_shadowPass;
};
