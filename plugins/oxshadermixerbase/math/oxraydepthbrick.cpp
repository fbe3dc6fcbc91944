/*
 * Offers four depth counters in a selector and emits a block that reads the selected one into a
 * float output. The item texts are themselves the rayinfo queries, so rewording one changes the
 * generated code.
 */
#include "oxraydepthbrick.h"

#include "oxbrickparam.h"
#include "oxrayinfoblock.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxRayDepthBrick::OxRayDepthBrick()
    : OxSelectorBrick({"Ray Depth", "Math/"}, SectionMembers,
                      {QStringLiteral("depth"), QStringLiteral("speculardepth"), QStringLiteral("diffusedepth"),
                       QStringLiteral("shadowdepth")})
{
    OxUndoStackLock lock;
    m_selector.add(QStringLiteral("Ray Type"), QString());
    addOutParameter(OxBrickParam::Float, QStringLiteral("rayDepth"), tr("Ray Depth"), false);
}

OxShaderString* OxRayDepthBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // With speculardepth selected the query line reads rayinfo( "speculardepth", ray_depth );.
    return OxRayInfoBlock::make(
        QStringLiteral("uniform float ray_depth = 0;"), m_selector.selectedItem(), QStringLiteral("ray_depth"),
        QStringLiteral("%1 = ray_depth;").arg(getVarName(QStringLiteral("rayDepth"), varCallNames, varArgNames)));
}
