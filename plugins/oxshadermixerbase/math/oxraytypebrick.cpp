/*
 * Offers six ray types in a selector and emits a block that compares the renderer's answer with
 * the selected one. The item texts are compared literally, so they must match the strings rayinfo
 * returns.
 */
#include "oxraytypebrick.h"

#include "oxbrickparam.h"
#include "oxrayinfoblock.h"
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

OxShaderString* OxRayTypeBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The output name goes in first, at both places of %1, which leaves %2 for arg() to fill.
    const QString statement = QStringLiteral("if(ray_type==\"%2\"){%1 = 1;}else{%1 = 0;}")
                                  .replace(QStringLiteral("%1"), getVarName(QStringLiteral("rayIs"), varCallNames, varArgNames))
                                  .arg(m_selector.selectedItem());
    // The initial "unknown" equals none of the items, so the output is 0 if the query sets
    // nothing.
    return OxRayInfoBlock::make(QStringLiteral("uniform string ray_type = \"unknown\";"), QStringLiteral("type"),
                                QStringLiteral("ray_type"), statement);
}
