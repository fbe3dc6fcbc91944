/*
 * Turns three settings into renderer options and attributes. The photon count drives
 * setGlobalBrickRenderSettings, which sets the pass and the map names; the shading rate and
 * maximum error drive setBrickRenderSettings, which does not look at the count. Both read their
 * values through the recorded parameters, so a restored brick works from the pointers its section
 * was loaded with.
 */
#include "oxphotonmapgenerator.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxlightroot.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxrenderer.h"
#include "oxundostacklock.h"

namespace {
// These stand in when the property is missing or its value fails the check in
// setBrickRenderSettings.
constexpr float kPhotonFallbackShadingRate = 1.0f;
constexpr float kPhotonFallbackMaxError = 0.1f;
} // namespace

OxPhotonMapGenerator::OxPhotonMapGenerator() : OxDescribedBrick({"Photon Mapper(Camera)", "Settings/", OxBrickSet::AnyShader})
{
    addMemberSection(&m_members);
    OxUndoStackLock lock;
    addOutParameter(OxBrickParam::Float, QStringLiteral("root"), tr("Root Settings"), false);
    OxLightRoot::addRootSettings(this, QStringLiteral("ncomps"));
    OxPropertyParam* photons = addIntParameter(QString(), QStringLiteral("photons"), tr("Photon Count"),
                                               QStringLiteral("photons"), 500000, 500000, -1000, 1000);
    // The count is read from its property when the options are given, so the shader needs no
    // declaration of it; the same holds for the next two parameters.
    OxLightRoot::makeRenderOnly(photons);
    OxPropertyParam* shadingRate = addFloatParameter(QString(), QStringLiteral("shadingrate"), tr("Shading Rate"),
                                                     QStringLiteral("shadingrate"), 4, 4, 0, 128, true);
    OxLightRoot::makeRenderOnly(shadingRate);
    OxPropertyParam* maxError = addFloatParameter(QString(), QStringLiteral("maxerror"), tr("Max Error"),
                                                  QStringLiteral("maxerror"), 0.1f, 0.1f, 0, 1, true);
    OxLightRoot::makeRenderOnly(maxError);
    m_members.set(Photons, photons, OxParamRecords::PropertyKind);
    m_members.set(ShadingRate, shadingRate, OxParamRecords::PropertyKind);
    m_members.set(MaxError, maxError, OxParamRecords::PropertyKind);
}

void OxPhotonMapGenerator::setGlobalBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    const auto* count = OxLightRoot::propertyBehind<OxIntProperty>(m_members.get(Photons));
    // A missing property counts as 0 and so takes the same early return.
    int photons = count ? count->getValue() : 0;
    // A count of 0 or less leaves the photon pass off.
    if (photons <= 0 || !set || !renderer)
        return;
    float photonPass = 1.0f;
    renderer->DiOption(oxDiToken("photon"), oxDiToken("integer emit"), &photons, nullptr);
    renderer->DiOption(oxDiToken("user"), oxDiToken("float photon_pass"), &photonPass, nullptr);
    set->setStringAttrib(QStringLiteral("photon"), QStringLiteral("globalmap"), QStringLiteral("oxglobalmap"));
    set->setStringAttrib(QStringLiteral("photon"), QStringLiteral("causticmap"), QStringLiteral("oxcausticmap"));
}

void OxPhotonMapGenerator::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    // The renderer is not tested here because makeVisibleToPhotons does so itself, but without a
    // set the photon visibility is skipped too.
    if (!set)
        return;
    const auto* rate = OxLightRoot::propertyBehind<OxFloatProperty>(m_members.get(ShadingRate));
    const auto* error = OxLightRoot::propertyBehind<OxFloatProperty>(m_members.get(MaxError));
    // The two limits differ: a shading rate of 0, which the parameter's range admits, becomes 1,
    // while a maximum error of 0 is kept.
    const float shadingRate = rate && rate->getValue() > 0 ? rate->getValue() : kPhotonFallbackShadingRate;
    const float maxError = error && error->getValue() >= 0 ? error->getValue() : kPhotonFallbackMaxError;
    set->setFloatAttrib(QStringLiteral("irradiance"), QStringLiteral("shadingrate"), shadingRate);
    set->setFloatAttrib(QStringLiteral("irradiance"), QStringLiteral("maxerror"), maxError);
    OxLightRoot::makeVisibleToPhotons(renderer);
}

OxShaderString* OxPhotonMapGenerator::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
