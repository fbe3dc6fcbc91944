/*
 * Gives its derived lights a common start and end of their parameter list and passes the recorded
 * sample mode and illumination to the renderer settings. A derived constructor calls
 * addIntensityAndColor, adds its own parameters, and ends with addSamplingAndRoot.
 */
#include "oxphotonlightroot.h"

#include "oxlightroot.h"

#include <QColor>
#include <QString>

OxPhotonLightRoot::OxPhotonLightRoot(const OxBrickDescription& description) : OxDescribedBrick(description)
{
    addMemberSection(&m_members);
}

void OxPhotonLightRoot::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    OxLightRoot::setPhotonLightSettings(m_members.get(SampleMode), m_members.get(Illumination), set, renderer);
}

void OxPhotonLightRoot::addIntensityAndColor(const QString& intensityLabel, const QString& colorName, const QString& colorLabel)
{
    const QString& intensity = OxLightRoot::kIntensity;
    m_members.set(Intensity, addFloatParameter(QString(), intensity, intensityLabel, intensity, 1, 1),
                  OxParamRecords::PropertyKind);
    m_members.set(LightColor, addColorParameter(QString(), colorName, colorLabel, colorName, QColor(255, 255, 255, 255)),
                  OxParamRecords::PropertyKind);
}

void OxPhotonLightRoot::addSamplingAndRoot()
{
    // The record indices follow the Member enum and not the order of these calls: the root
    // settings are added last but keep index 4, before the illumination's 5.
    m_members.set(SampleMode, OxLightRoot::addSampleMode(this), OxParamRecords::PropertyKind);
    m_members.set(Illumination, OxLightRoot::addIllumination(this), OxParamRecords::PropertyKind);
    m_members.set(RootSettings, OxLightRoot::addRootSettings(this, QStringLiteral("0")), OxParamRecords::DefaultInKind);
}
