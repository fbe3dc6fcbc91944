#include "oxphotonlightroot.h"

#include "oxlightroot.h"

OxPhotonLightRoot::OxPhotonLightRoot(const OxBrickDescription& description) : OxDescribedBrick(description)
{
    addMemberSection(&m_members);
}

void OxPhotonLightRoot::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    OxLightRoot::setPhotonLightSettings(m_members.get(SampleMode), m_members.get(Illumination), set, renderer);
}

void OxPhotonLightRoot::addSamplingAndRoot()
{
    m_members.set(SampleMode, OxLightRoot::addSampleMode(this), OxParamRecords::PropertyKind);
    m_members.set(Illumination, OxLightRoot::addIllumination(this), OxParamRecords::PropertyKind);
    m_members.set(RootSettings, OxLightRoot::addRootSettings(this, QStringLiteral("0")), OxParamRecords::DefaultInKind);
}
