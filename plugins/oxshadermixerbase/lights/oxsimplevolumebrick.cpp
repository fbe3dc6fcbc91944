/*
 * Emits the closing assignments of a volume network and answers, from three properties, what kind
 * of shader it is and which passes it takes part in. The constructor creates the properties;
 * type() and the two pass queries read them on each call, so a change shows at the next query.
 * Since the members are QPointers, a deleted property reads as null and each query has an answer
 * for that case.
 */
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
// The position of "Volume Interior" among the items added in the constructor; reordering the
// addItem calls would break type().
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

OxSimpleVolumeBrick::OxSimpleVolumeBrick() : OxDescribedBrick({"Volume", nullptr})
{
    addMemberPointers(kVolumeSection, {m_volumeType, m_beautyPass, m_shadowPass});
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
    // Value 0, the initial choice, gives Atmosphere, and so does a missing property.
    return m_volumeType && m_volumeType->getValue() == kVolumeInterior ? OxBrickSet::Interior : OxBrickSet::Atmosphere;
}

bool OxSimpleVolumeBrick::isActiveInShadowPass() const
{
    // A missing property counts as inactive. The beauty pass follows the same rule, but its
    // property starts on while this one starts off.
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
