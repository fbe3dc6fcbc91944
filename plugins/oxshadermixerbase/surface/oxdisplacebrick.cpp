/*
 * Ends a displacement network by assigning its results to the shader globals N and P. Two pass
 * toggles decide in which passes the brick is active, and the displacement bound goes to the
 * renderer as a setting rather than into the shader code.
 */
#include "oxdisplacebrick.h"

#include "oxassertcast.h"
#include "oxboolproperty.h"
#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxpropertyparam.h"
#include "oxshaderstring.h"
#include "oxsurfacerendercalls.h"
#include "oxundostacklock.h"

OxDisplaceBrick::OxDisplaceBrick() : OxDescribedBrick({"Displacement", nullptr, OxBrickSet::Displacement})
{
    OxUndoStackLock lock;
    // Indexes 0 and 1 are the pass toggles, which need rebinding when their pointers are replaced.
    // A member put ahead of them would break the index test.
    addMemberPointers(SectionMembers, {m_passes.beauty(), m_passes.shadow(), m_n, m_p, m_max}, [this](short index, OxBase*) {
        if (index < 2)
            m_passes.rebind();
    });
    // The default expressions are the globals themselves, so an input that nothing feeds leaves
    // its global as it was.
    m_n = addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("n"), tr("New N"), QStringLiteral("N"));
    m_p = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("New P"), QStringLiteral("P"));
    // Only the render settings read the bound.
    m_max =
        addFloatParameter(QStringLiteral(""), QStringLiteral("radius"), tr("Displace Max"), QStringLiteral("radius"), 1.0f, 1.0f);
    m_max->setIsCodeInput(false);
    m_max->setVarying(false);
    m_passes.create(this, true);
}

bool OxDisplaceBrick::isActiveInShadowPass() const
{
    return m_passes.shadowPassActive();
}

bool OxDisplaceBrick::isActiveInBeautyPass() const
{
    return m_passes.beautyPassActive();
}

// Only a network that turns the normal needs the bound: moving P alone does not.
void OxDisplaceBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    if (set && renderer && m_n && m_n->getNumConnections() > 0) {
        const float radius = OxSurfaceRenderCalls::floatValue(m_max);
        // Traced rays need this attribute to see the displaced surface, and the bound tells the
        // renderer how far it may leave its original box; geometry beyond too small a bound can be
        // cut off.
        set->setIntegerAttrib(QStringLiteral("trace"), QStringLiteral("displacements"), 1);
        OxSurfaceRenderCalls::setDisplacementBound(renderer, radius);
    }
    // Runs in both cases, so the base class settings don't depend on the normal being connected.
    OxShaderBrick::setBrickRenderSettings(set, renderer);
}

OxShaderString* OxDisplaceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const QString point = getVarName(QStringLiteral("p"), varCallNames, varArgNames);
    const QString normal = getVarName(QStringLiteral("n"), varCallNames, varArgNames);
    return new OxShaderString(QStringLiteral("N = %1;\nP = %2;\n").arg(normal, point));
}
