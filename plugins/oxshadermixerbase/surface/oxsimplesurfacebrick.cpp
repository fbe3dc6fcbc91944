/*
 * Forms the end point of a surface network: the shader code assigns Oi and Ci, while
 * setBrickRenderSettings puts base colour, opacity and visibility on the renderer. Both work from
 * the same colour and opacity parameters, found by their argument names. The accept-shadows switch
 * takes another path, through the __noshadows token of the brick set. The pass toggles are read
 * separately, through the two isActive methods.
 */
#include "oxsimplesurfacebrick.h"

#include "oxboolproperty.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxproperty.h"
#include "oxpropertyparam.h"
#include "oxrenderer.h"
#include "oxshaderstring.h"
#include "oxsurfacerendercalls.h"
#include "oxundostacklock.h"

namespace {

const QString kColor = QStringLiteral("c_in");
const QString kOpacity = QStringLiteral("o_in");
const QString kAcceptShadows = QStringLiteral("acceptShadows");
const QString kNoShadows = QStringLiteral("__noshadows");
// "__noshadows" is a parameter of every surface shader, so lights can ask the
// surface whether it receives shadows.
const OxClassToken kSurfaceTokens[] = {{"__noshadows", OxBrickParam::Float, "0"}};

} // namespace

using namespace OxSurfaceRenderCalls;

OxSimpleSurfaceBrick::OxSimpleSurfaceBrick()
    : OxDescribedBrick({"Surface", nullptr, OxBrickSet::Surface, 0, false, 0, kSurfaceTokens, 1})
{
    OxUndoStackLock lock;
    addMemberPointers(SectionMembers, {m_passes.beauty(), m_passes.shadow()});
    // With false, flipping a toggle does not call invalidateFiles on this brick.
    m_passes.create(this, false);
    addColorParameter(QStringLiteral(""), kColor, tr("Color"), QStringLiteral("Color"), QColor(255, 255, 255, 255));
    addColorParameter(QStringLiteral(""), kOpacity, tr("Opacity"), QStringLiteral("opac"), QColor(255, 255, 255, 255));
    // Only the render settings read it: it never reaches the shader.
    OxPropertyParam* acceptShadows =
        addBoolParameter(QString(), kAcceptShadows, tr("Accept Shadows"), QStringLiteral("Accept Shadows"), true, true);
    acceptShadows->setIsShaderVariable(false);
    acceptShadows->setVarying(false);
    acceptShadows->getParamProperty()->setHidden(true);
    // Bricks that only add render settings link here; it adds no code.
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("rootSettings"), tr("Root Settings"), QStringLiteral("0"))
        ->setIsCodeInput(false);
}

bool OxSimpleSurfaceBrick::isActiveInShadowPass() const
{
    return m_passes.shadowPassActive();
}

bool OxSimpleSurfaceBrick::isActiveInBeautyPass() const
{
    return m_passes.beautyPassActive();
}

void OxSimpleSurfaceBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    // Both pointers are used below without further tests, so if either is null nothing is set at
    // all.
    if (!set || !renderer)
        return;
    const OxBrickParam* opacityParam = findParameterByArg(kOpacity);
    float color[3];
    float opacity[3];
    colorComponents(findParameterByArg(kColor), color);
    colorComponents(opacityParam, opacity);
    renderer->DiColor(color);
    renderer->DiOpacity(opacity);

    // Without a node being rendered there is no shadow casting to follow.
    if (const OxNode* node = renderer->getCurrentNode()) {
        // For a caster, the opacity goes along with whether its input is connected, because a
        // connected opacity is worked out in the shader and the plain value cannot stand for it. A
        // node that casts no shadow gets its transmission visibility set to 0 instead.
        if (node->castsShadow())
            setShadowCasting(renderer, opacityParam && opacityParam->getNumConnections() > 0, opacity);
        else
            setInteger(renderer, "visibility", "integer transmission", 0);
    }
    // A shadow pass leaves these three flags untouched, while the transmission setting above is
    // made in either kind of pass.
    if (!set->isShadowPass()) {
        setInteger(renderer, "visibility", "integer diffuse", 1);
        setInteger(renderer, "visibility", "integer specular", 1);
        setInteger(renderer, "visibility", "integer photon", 1);
    }
    // The token has the opposite sense of the switch: accepting shadows gives 0 and refusing them
    // gives 1.
    const bool acceptsShadows = floatValue(findParameterByArg(kAcceptShadows)) != 0.0f;
    set->setFloatToken(kNoShadows, acceptsShadows ? 0.0f : 1.0f);
}

OxShaderString* OxSimpleSurfaceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const QString color = getVarName(kColor, varCallNames, varArgNames);
    const QString opacity = getVarName(kOpacity, varCallNames, varArgNames);
    // Opacity goes to %1 and colour to %2. The colour is written as it arrives, without being
    // multiplied by the opacity here.
    return new OxShaderString(QStringLiteral("Oi = %1;\nCi = %2;\n").arg(opacity, color));
}
