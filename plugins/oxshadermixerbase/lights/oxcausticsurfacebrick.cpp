/*
 * Passes photon settings for a surface to the renderer without writing shader code. The
 * constructor creates the parameters and files them in m_members; setBrickRenderSettings reads the
 * material and sample count back from there, sets them as photon attributes and makes the object
 * visible to photons. The output only gives the brick something to connect by, since
 * getShaderCodeCall returns no code that would assign it.
 */
#include "oxcausticsurfacebrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxenumproperty.h"
#include "oxintproperty.h"
#include "oxlightroot.h"
#include "oxoutparam.h"
#include "oxundostacklock.h"

namespace {
// Index 2 is not used.
} // namespace

OxCausticSurfaceBrick::OxCausticSurfaceBrick() : OxDescribedBrick({"Caustics(Surface)", "Settings/", OxBrickSet::AnyShader})
{
    addMemberSection(&m_members);
    OxUndoStackLock lock;
    addOutParameter(OxBrickParam::Float, QStringLiteral("out"), tr("To Root Settings"), false);
    // The chosen string itself is sent to the renderer as the shading model, so these entries are
    // renderer keywords and not free labels. The first, "matte", is the initial choice.
    OxPropertyParam* material =
        addEnumPropertyParameter(QString(), QStringLiteral("matType"), tr("Photon Material"), QStringLiteral("matType"),
                                 {QStringLiteral("matte"), QStringLiteral("chrome"), QStringLiteral("water"),
                                  QStringLiteral("glass"), QStringLiteral("transparent")},
                                 0, 0);
    OxLightRoot::makeRenderOnly(material);
    OxPropertyParam* reflectance = addColorParameter(QString(), QStringLiteral("reflectance"), tr("Photon Reflectance"),
                                                     QStringLiteral("reflectance"), QColor(255, 255, 255, 255));
    OxLightRoot::makeRenderOnly(reflectance);
    OxPropertyParam* samples =
        addIntParameter(QString(), QStringLiteral("samples"), tr("Samples"), QStringLiteral("samples"), 50, 50, 1, 512, true);
    OxLightRoot::makeRenderOnly(samples);
    // This input gets no entry in m_members; only the three parameters below are recorded.
    OxLightRoot::addRootSettings(this, QStringLiteral("ncomps"));
    m_members.set(Material, material, OxParamRecords::PropertyKind);
    m_members.set(Reflectance, reflectance, OxParamRecords::PropertyKind);
    m_members.set(Samples, samples, OxParamRecords::PropertyKind);
}

// The framework's own step is left out: the surface root gives those settings.
void OxCausticSurfaceBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    // Without a set nothing at all is done, and the photon visibility at the end is skipped too.
    if (!set)
        return;
    if (const auto* material = OxLightRoot::propertyBehind<OxEnumProperty>(m_members.get(Material)))
        set->setStringAttrib(QStringLiteral("photon"), QStringLiteral("string shadingmodel"), material->getStringValue());
    const auto* samples = OxLightRoot::propertyBehind<OxIntProperty>(m_members.get(Samples));
    // The estimator is kept at 1 or more: a setting of 50 passes through, while a missing
    // property, 0 or a negative value becomes 1.
    const int estimator = samples && samples->getValue() > 0 ? samples->getValue() : 1;
    set->setIntegerAttrib(QStringLiteral("photon"), QStringLiteral("int estimator"), estimator);
    OxLightRoot::makeVisibleToPhotons(renderer);
}

OxShaderString* OxCausticSurfaceBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    // Null means no call, unlike an empty code object; callers have to accept it.
    return nullptr;
}
