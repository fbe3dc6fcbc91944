/*
 * Splits a point into three float outputs by emitting one assignment per entry of kComponents. The
 * first string of each entry must equal an output name given in the constructor, because
 * getVarName() is asked for the variable by that name.
 */
#include "oxcomponentbrick.h"

#include "oxdefaultinparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <utility>

namespace {
// Each output with the shading-language function that gives it.
const std::pair<const char*, const char*> kComponents[] = {{"xComp", "xcomp"}, {"yComp", "ycomp"}, {"zComp", "zcomp"}};
} // namespace

OxComponentBrick::OxComponentBrick() : OxDescribedBrick({"Components", "Math/"})
{
    OxUndoStackLock lock;
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("input"), tr("Input"), QStringLiteral("P"));
    addOutParameter(OxBrickParam::Float, QStringLiteral("xComp"), tr("X Component"), false);
    addOutParameter(OxBrickParam::Float, QStringLiteral("yComp"), tr("Y Component"), false);
    addOutParameter(OxBrickParam::Float, QStringLiteral("zComp"), tr("Z Component"), false);
}

OxShaderString* OxComponentBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const QString input = getVarName(QStringLiteral("input"), varCallNames, varArgNames);
    QString code;
    // With input p and outputs a, b and c, the loop yields "a=xcomp(p);", "b=ycomp(p);" and
    // "c=zcomp(p);", each ended by a newline so that the statements stay on separate lines.
    for (const auto& [output, function] : kComponents)
        code += QStringLiteral("%1=%2(%3);\n")
                    .arg(getVarName(QLatin1String(output), varCallNames, varArgNames), QLatin1String(function), input);
    return new OxShaderString(code);
}
