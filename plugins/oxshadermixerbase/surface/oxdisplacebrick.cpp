#include "oxdisplacebrick.h"

#include "oxassertcast.h"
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
    m_n = addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("n"), tr("New N"), QStringLiteral("N"));
    m_p = addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("New P"), QStringLiteral("P"));
    // Only the render settings read the bound.
    m_max =
        addFloatParameter(QStringLiteral(""), QStringLiteral("radius"), tr("Displace Max"), QStringLiteral("radius"), 1.0f, 1.0f);
    m_max->setIsCodeInput(false);
    m_max->setVarying(false);
    m_passes.create(this, true);
}

bool OxDisplaceBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    while (file->readPointer() == 0) {
    }
    return true;
}

void OxDisplaceBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMembers) {
        OxShaderBrick::setPointer(file, id, index, object);
        return;
    }
    if (m_passes.setPointer(index, 0, object))
        return;
    if (index == 2)
        m_n = OxAssertCast<OxDefaultInParam>(object);
    else if (index == 3)
        m_p = OxAssertCast<OxDefaultInParam>(object);
    else if (index == 4)
        m_max = OxAssertCast<OxPropertyParam>(object);
}

void OxDisplaceBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    file->startSection(SectionMembers);
    m_passes.write(file, 0);
    file->writePointer(m_n, 2);
    file->writePointer(m_p, 3);
    file->writePointer(m_max, 4);
    file->endSection();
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
        set->setIntegerAttrib(QStringLiteral("trace"), QStringLiteral("displacements"), 1);
        OxSurfaceRenderCalls::setDisplacementBound(renderer, radius);
    }
    OxShaderBrick::setBrickRenderSettings(set, renderer);
}

OxShaderString* OxDisplaceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const QString point = getVarName(QStringLiteral("p"), varCallNames, varArgNames);
    const QString normal = getVarName(QStringLiteral("n"), varCallNames, varArgNames);
    return new OxShaderString(QStringLiteral("N = %1;\nP = %2;\n").arg(normal, point));
}
