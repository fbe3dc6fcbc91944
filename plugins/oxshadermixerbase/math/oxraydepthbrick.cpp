#include "oxraydepthbrick.h"

#include "oxbrickparam.h"
#include "oxscript.h"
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

// A block of its own, so that several bricks may each declare the variable.
OxShaderString* OxRayDepthBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    OxScript script;
    script.addLine(QStringLiteral("{"), 0);
    script.addLine(QStringLiteral("uniform float ray_depth = 0;"), 0);
    script.addLine(QStringLiteral("rayinfo( \"%1\", ray_depth );").arg(m_selector.selectedItem()), 0);
    script.addLine(QStringLiteral("%1 = ray_depth;").arg(getVarName(QStringLiteral("rayDepth"), varCallNames, varArgNames)), 0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
