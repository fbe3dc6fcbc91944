#pragma once

#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxshaderbrick.h"

#include <QPointer>

// "Volume": the root of a volume shader's network. "Volume Type" makes it an
// atmosphere or an interior shader; it assigns Ci and Oi from its inputs.
class OxSimpleVolumeBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSimpleVolumeBrick();

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    bool isActiveInShadowPass() const override;
    bool isActiveInBeautyPass() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

private:
    QPointer<OxEnumProperty> m_volumeType;
    QPointer<OxBoolProperty> m_beautyPass;
    QPointer<OxBoolProperty> m_shadowPass;
};
