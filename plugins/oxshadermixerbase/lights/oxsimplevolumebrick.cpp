#include "oxsimplevolumebrick.h"

#include "oxassertcast.h"
#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxinfile.h"
#include "oxlightroot.h"
#include "oxoutfile.h"
#include "oxparamrecords.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const short kVolumeSection = 0x3000;
enum VolumeRecord : short { VolumeTypeRecord = 0, BeautyPassRecord = 1, ShadowPassRecord = 2 };
const int kVolumeInterior = 1;
const QString kVolumeColor = QStringLiteral("cIn");
const QString kVolumeOpacity = QStringLiteral("oIn");

OxBoolProperty* volumePassProperty(const QString& name, const QString& label, bool on)
{
    auto* pass = new OxBoolProperty(name, true, false);
    pass->setBoolValue(on);
    pass->setLabel(label);
    return pass;
}
} // namespace

OxSimpleVolumeBrick::OxSimpleVolumeBrick()
{
    OxUndoStackLock lock;
    m_volumeType = new OxEnumProperty(QStringLiteral("Volume Type"), false, false);
    m_volumeType->addItem(QStringLiteral("Volume Atmosphere"));
    m_volumeType->addItem(QStringLiteral("Volume Interior"));
    m_volumeType->setValue(0);
    addProperty(m_volumeType);
    m_shadowPass = volumePassProperty(QStringLiteral("shadowPassActive"), tr("Shadow Pass"), false);
    addProperty(m_shadowPass);
    m_beautyPass = volumePassProperty(QStringLiteral("beautyPassActive"), tr("Beauty Pass"), true);
    addProperty(m_beautyPass);
    addDefaultInParameter(OxBrickParam::Color, kVolumeColor, tr("Ci"), QStringLiteral("Ci"));
    addDefaultInParameter(OxBrickParam::Color, kVolumeOpacity, tr("Oi"), QStringLiteral("Oi"));
    OxLightRoot::addRootSettings(this, QStringLiteral("0"));
}

int OxSimpleVolumeBrick::type() const
{
    return m_volumeType && m_volumeType->getValue() == kVolumeInterior ? OxBrickSet::Interior : OxBrickSet::Atmosphere;
}

QString OxSimpleVolumeBrick::getPreferredName() const
{
    return QStringLiteral("Volume");
}

bool OxSimpleVolumeBrick::isActiveInShadowPass() const
{
    return m_shadowPass && m_shadowPass->getBoolValue();
}

bool OxSimpleVolumeBrick::isActiveInBeautyPass() const
{
    return m_beautyPass && m_beautyPass->getBoolValue();
}

OxShaderString* OxSimpleVolumeBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(QStringLiteral("Ci=%1;Oi=%2;")
                                  .arg(getVarName(kVolumeColor, varCallNames, varArgNames))
                                  .arg(getVarName(kVolumeOpacity, varCallNames, varArgNames)));
}

bool OxSimpleVolumeBrick::loadSection(OxInFile* file, short id)
{
    if (id != kVolumeSection)
        return OxShaderBrick::loadSection(file, id);
    OxParamRecords::read(file);
    return true;
}

void OxSimpleVolumeBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != kVolumeSection) {
        OxShaderBrick::setPointer(file, id, index, object);
        return;
    }
    switch (index) {
    case VolumeTypeRecord:
        m_volumeType = OxAssertCast<OxEnumProperty>(object);
        break;
    case BeautyPassRecord:
        m_beautyPass = OxAssertCast<OxBoolProperty>(object);
        break;
    case ShadowPassRecord:
        m_shadowPass = OxAssertCast<OxBoolProperty>(object);
        break;
    default:
        break;
    }
}

void OxSimpleVolumeBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    file->startSection(kVolumeSection);
    file->writePointer(m_volumeType, VolumeTypeRecord);
    file->writePointer(m_beautyPass, BeautyPassRecord);
    file->writePointer(m_shadowPass, ShadowPassRecord);
    file->endSection();
}
