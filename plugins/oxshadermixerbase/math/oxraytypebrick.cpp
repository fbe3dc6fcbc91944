#include "oxraytypebrick.h"

#include "oxbrickparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxRayTypeBrick::OxRayTypeBrick()
    : OxSelectorBrick({"Ray Is", "Math/"}, SectionMembers,
                      {QStringLiteral("camera"), QStringLiteral("specular"), QStringLiteral("diffuse"),
                       QStringLiteral("subsurface"), QStringLiteral("transmission"), QStringLiteral("light")})
{
    OxUndoStackLock lock;
    m_selector.add(QStringLiteral("Ray Type"), QString());
    addOutParameter(OxBrickParam::Float, QStringLiteral("rayIs"), tr("Ray Is Type"), false);
}

// A block of its own, so that several bricks may each declare the variable.
OxShaderString* OxRayTypeBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    OxScript script;
    script.addLine(QStringLiteral("{"), 0);
    script.addLine(QStringLiteral("uniform string ray_type = \"unknown\";"), 0);
    script.addLine(QStringLiteral("rayinfo( \"type\", ray_type );"), 0);
    script.addLine(QStringLiteral("if(ray_type==\"%2\"){%1 = 1;}else{%1 = 0;}")
                       .replace(QStringLiteral("%1"), getVarName(QStringLiteral("rayIs"), varCallNames, varArgNames))
                       .arg(m_selector.selectedItem()),
                   0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
