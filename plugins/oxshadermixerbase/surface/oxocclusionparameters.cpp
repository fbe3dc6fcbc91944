/*
 * Gives the occlusion-style bricks a common set of tracing parameters and the code that uses them.
 * The two add functions create parameters under fixed names, and addTracedCall later looks up
 * those same names. It also needs p and the vector input, which the calling brick has to add
 * itself.
 */
#include "oxocclusionparameters.h"

#include "oxnamedmarkers.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderbrick.h"
#include "oxundostacklock.h"

namespace OxOcclusionParameters {

void addStrengthDistanceAndCone(OxShaderBrick& brick, float maxDistance, float coneAngle)
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    brick.addFloatParameter(noPath, QStringLiteral("strength"), OxShaderBrick::tr("Strength"), QStringLiteral("strength"), 1.0f,
                            1.0f, 0.0f, 1.0f, true);
    brick
        .addFloatParameter(noPath, QStringLiteral("maxdist"), OxShaderBrick::tr("Max Distance"), QStringLiteral("maxdist"),
                           maxDistance, maxDistance)
        ->setVarying(false);
    brick
        .addFloatParameter(noPath, QStringLiteral("coneangle"), OxShaderBrick::tr("Cone Angle"), QStringLiteral("coneangle"),
                           coneAngle, coneAngle, 0.0f, 180.0f, true)
        ->setVarying(false);
}

void addSamplesAndBias(OxShaderBrick& brick, int samples)
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    brick
        .addIntParameter(noPath, QStringLiteral("samples"), OxShaderBrick::tr("Samples"), QStringLiteral("samples"), samples,
                         samples, 1, 512, true)
        ->setVarying(false);
    brick.addFloatParameter(noPath, QStringLiteral("bias"), OxShaderBrick::tr("Bias"), QStringLiteral("bias"), -1.0f, -1.0f)
        ->setVarying(false);
}

// Other markers in the call must be filled beforehand, since the text goes straight into the
// script after this.
void addTracedCall(OxScript& script, const QString& call, const char* vectorInput, const QStringList& varCallNames,
                   const QStringList& varArgNames)
{
    using OxNamedMarkers::fill;
    const auto var = [&](const char* name) { return OxShaderBrick::getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The test is part of the generated shader and not of this function, so it acts on the
    // strength the shader sees. At 0 the trace is not run and the outputs keep what the caller's
    // earlier lines gave them.
    script.addLine(fill(QStringLiteral("if( %strength > 0 ){"), {{"%strength", var("strength")}}), 0);
    // Some markers differ from their parameters' names: %dist takes maxdist and %blur takes
    // coneangle. None of the seven begins another, so their order is free.
    script.addLine(fill(call, {{"%P", var("p")},
                               {"%R", var(vectorInput)},
                               {"%strength", var("strength")},
                               {"%dist", var("maxdist")},
                               {"%bias", var("bias")},
                               {"%samples", var("samples")},
                               {"%blur", var("coneangle")}}),
                   0);
    script.addLine(QStringLiteral("}"), 0);
}

} // namespace OxOcclusionParameters
