#include "oxsimplefogbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kFogDistance = QStringLiteral("distance");
const QString kFogBackground = QStringLiteral("background");
const QString kFogColorOut = QStringLiteral("cOut");
const QString kFogOpacityOut = QStringLiteral("oOut");
const QString kFogColorIn = QStringLiteral("cIn");
const QString kFogOpacityIn = QStringLiteral("oIn");
} // namespace

OxSimpleFogBrick::OxSimpleFogBrick() : OxDescribedBrick({"Fog-Simple", "Volume/", OxBrickSet::AnyShader})
{
    OxUndoStackLock lock;
    addFloatParameter(QString(), kFogDistance, tr("Start Distance"), kFogDistance, 500, 500);
    addColorParameter(QString(), kFogBackground, tr("Background"), kFogBackground, QColor(127, 127, 127, 255));
    addOutParameter(OxBrickParam::Color, kFogColorOut, tr("Color"), false);
    addOutParameter(OxBrickParam::Color, kFogOpacityOut, tr("Opacity"), false);
    // Registered with the shader's own Ci and Oi, the values to be fogged when nothing is
    // connected.
    addDefaultInParameter(OxBrickParam::Color, kFogColorIn, tr("Ci"), QStringLiteral("Ci"));
    addDefaultInParameter(OxBrickParam::Color, kFogOpacityIn, tr("Oi"), QStringLiteral("Oi"));
}

OxShaderString* OxSimpleFogBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const QString& argName) { return getVarName(argName, varCallNames, varArgNames); };
    OxScript script;
    // The braces keep d local, so two fog bricks can share a shader.
    script.addLine(QStringLiteral("{"));
    // d is 0 at zero length and approaches 1 with distance. At a length equal to the parameter,
    // 500 by default, it is 1 - 1/e, about 0.63, and at 1000 about 0.86. The parameter therefore
    // sets how fast the fog thickens.
    script.addLine(QStringLiteral("float d = 1 - exp(-length(I)/%1);").arg(var(kFogDistance)));
    script.addLine(QStringLiteral("%1 = mix(%2,%3,d);").arg(var(kFogColorOut)).arg(var(kFogColorIn)).arg(var(kFogBackground)));
    script.addLine(QStringLiteral("%1 = mix(%2,color(1,1,1),d);").arg(var(kFogOpacityOut)).arg(var(kFogOpacityIn)));
    script.addLine(QStringLiteral("}"));
    return new OxShaderString(script.getCode());
}
