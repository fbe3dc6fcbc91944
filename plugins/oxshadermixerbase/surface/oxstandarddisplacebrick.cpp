/*
 * Emits shader code that moves a point along its normal and derives a matching normal, and tells
 * the renderer how far the surface can move. The constructor creates the parameters under the
 * names that getShaderCodeCall looks up again, so the two must agree. setBrickRenderSettings works
 * apart from the shader text, on the stored values of the same min, max and strength.
 */
#include "oxstandarddisplacebrick.h"

#include "math/oxtypedinputs.h"
#include "oxbrickset.h"
#include "oxdisplacebrick.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxsurfacerendercalls.h"
#include "oxundostacklock.h"

#include <cmath>

OxStandardDisplaceBrick::OxStandardDisplaceBrick() : OxDescribedBrick({"Displace-Standard", "Displace/"})
{
    OxUndoStackLock lock;
    // The place in this list is the pointer's index, counted from 0, so reordering it would break
    // stored files.
    addMemberPointers(SectionMembers, {m_nOut, m_pOut, m_displace, m_min, m_max, m_strength, m_inN, m_inP, m_inNg});
    const QString noPath = QStringLiteral("");
    m_nOut = addOutParameter(OxBrickParam::Normal, QStringLiteral("nout"), tr("N"), false);
    m_pOut = addOutParameter(OxBrickParam::Point, QStringLiteral("pout"), tr("P"), false);
    m_displace = addFloatParameter(noPath, QStringLiteral("displace"), tr("Displace"), QStringLiteral("displace"), 0.0f, 0.0f);
    m_strength = addFloatParameter(noPath, QStringLiteral("strength"), tr("Strength"), QStringLiteral("strength"), 1.0f, 1.0f,
                                   0.0f, 1.0f, true);
    m_min = addFloatParameter(noPath, QStringLiteral("min"), tr("Min"), QStringLiteral("min"), -0.1f, -0.1f);
    m_max = addFloatParameter(noPath, QStringLiteral("max"), tr("Max"), QStringLiteral("max"), 0.1f, 0.1f);
    m_inP = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("inp"), tr("P"), QStringLiteral("P"));
    m_inN = addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("inn"), tr("Nn"), QStringLiteral("Nn"));
    // A point although it carries the geometric normal: the code only normalizes it.
    m_inNg = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("inng"), tr("Ng"), QStringLiteral("Ng"));
}

// Pointers 6 and 7 hold the normal and then the point input, the reverse of
// their member order; stored files rely on it.

// The bound is declared only when "pout" feeds the set's displacement root itself.
void OxStandardDisplaceBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    // A null set and a root of another type both end as a null root, and nothing is declared.
    auto* root = set ? qobject_cast<OxDisplaceBrick*>(set->getRoot()) : nullptr;
    if (!root || !renderer || !m_pOut)
        return;
    // Only a direct link counts: if "pout" reaches the root through another brick, no bound is set
    // here.
    bool feedsRoot = false;
    for (int i = 0; i < m_pOut->getNumConnections() && !feedsRoot; ++i) {
        const OxBrickParam* far = m_pOut->getConnectedParam(i);
        feedsRoot = far && far->getOwnerBrick() == root;
    }
    if (!feedsRoot)
        return;
    using namespace OxSurfaceRenderCalls;
    // The offset can go inwards or outwards, so the end farther from zero counts: min -0.3, max
    // 0.1 and strength 0.5 give a radius of 0.15.
    const float reach = std::max(std::fabs(floatValue(m_min)), std::fabs(floatValue(m_max)));
    setDisplacementBound(renderer, floatValue(m_strength) * reach);
    setInteger(renderer, "trace", "displacements", 1);
}

OxShaderString* OxStandardDisplaceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    const QString normal = var("inn");
    const QString point = var("inp");
    OxScript script;
    script.addLine(QStringLiteral("{"), 0);
    // Written back to the normal's own variable, so that all later lines, "nout" included, start
    // from unit length.
    script.addLine(QStringLiteral("%1 = normalize(%1);").replace(QLatin1String("%1"), normal), 0);
    script.addLine(QStringLiteral("point Pbp = %1;").arg(point), 0);
    script.addLine(QStringLiteral("float UL = length( ntransform( \"world\", %1 ) );").arg(normal), 0);
    // At strength 0 the block is skipped and "pout" gets the input point unchanged.
    script.addLine(QStringLiteral("if( %1 > 0 ) {").arg(var("strength")), 0);
    script.addLine(QStringLiteral("float BmpVal = %1;").arg(var("displace")), 0);
    // Maps 0..1 onto min..max: with the default range and strength, 0 gives -0.1, 0.5 gives 0 and
    // 1 gives 0.1.
    script.addLine(
        QStringLiteral("float BmpAmnt = ( ( ( %1 - %2 ) * BmpVal ) + %2 ) * %3;").arg(var("max"), var("min"), var("strength")),
        0);
    script.addLine(QStringLiteral("Pbp = %1 + ( %2 * ( BmpAmnt / UL ) );").arg(point, normal), 0);
    script.addLine(QStringLiteral("}"), 0);
    script.addLine(QStringLiteral("%1 = Pbp;").arg(var("pout")), 0);
    // Adds only the change in the geometric normal to the shading normal, so a smoothed or bumped
    // input keeps its detail; where the two geometric normals agree, "nout" is the input normal.
    script.addLine(QStringLiteral("%1 = normalize( %2 + ( normalize( calculatenormal( Pbp ) ) - normalize( %3 ) ) );")
                       .arg(var("nout"), normal, var("inng")),
                   0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
