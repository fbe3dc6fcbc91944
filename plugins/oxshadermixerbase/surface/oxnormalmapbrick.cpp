/*
 * Turns a normal by an image in tangent space. The constructor declares the map, the normal, the s
 * and t coordinates and the output, and the call code passes them to oxNormalMap together with
 * dPdsM and dPds. Those two are not parameters of the brick, so setBrickRenderSettings has to ask
 * the material for them.
 */
#include "oxnormalmapbrick.h"

#include "math/oxtypedinputs.h"
#include "oxassertcast.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oximageproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxNormalMapBrick::OxNormalMapBrick() : OxDescribedBrick({"Normal Map", "Displace/"})
{
    OxUndoStackLock lock;
    setClassFragment("normalmap");
    addMemberPointers(SectionMembers, {m_map, m_nOut});
    m_map = addImageParameter(QStringLiteral(""), QStringLiteral("normalmap"), tr("Normal Map"), QStringLiteral("normalmap"));
    m_map->setVarying(false);
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("inn"), tr("N"), QStringLiteral("N"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
    m_nOut = addOutParameter(OxBrickParam::Normal, QStringLiteral("nout"), tr("New N"), false);
}

// Answers the same with or without an image, unlike the request made to the material below.
bool OxNormalMapBrick::getNeedsTangentSpaceParams() const
{
    return true;
}

void OxNormalMapBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    Q_UNUSED(renderer)
    const auto* image = m_map ? qobject_cast<const OxImageProperty*>(m_map->getParamProperty()) : nullptr;
    // Without an image nothing is requested, and the material's flag is left as it was rather than
    // cleared.
    if (!set || !set->getRoot() || !image || !image->getValue())
        return;
    if (auto* material = qobject_cast<OxBrickMaterial*>(set->getRoot()->parent()))
        material->setNeedsTangentSpaceParams(true);
}

OxShaderString* OxNormalMapBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The multi-argument arg() fills the distinct numbers in rising order, so s lands in %7 and t
    // in %8 although %4 to %6 are absent.
    return new OxShaderString(QStringLiteral("%1 = oxNormalMap(%2,%3,dPdsM,dPds,%7,%8);")
                                  .arg(var("nout"), var("normalmap"), var("inn"), var("s"), var("t")));
}
