/*
 * Holds the code and parameters that the environment bricks share. A brick emits transformFunction
 * as class code, and its call code passes the result of direction through that function.
 * mapFileCode relies on the parameter names that addMapFileParameters creates, so the two must be
 * changed together.
 */
#include "oxenvironmentlookup.h"

#include "oxbrickparam.h"
#include "oxnamedmarkers.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderbrick.h"
#include "oxshaderstring.h"

#include <QCoreApplication>

namespace OxEnvironmentLookup {

OxShaderString* transformFunction(const char* function)
{
    OxScript script;
    script.addLine(QStringLiteral("vector %1(vector v){").arg(QLatin1String(function)), 0);
    // Swaps y and z and mirrors x: the direction (1, 2, 3) becomes (-1, 3, 2).
    script.addLine(QStringLiteral("return vector(-xcomp(v), zcomp(v), ycomp(v));"), 0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}

QString direction(const OxShaderBrick& brick, const QStringList& varCallNames, const QStringList& varArgNames)
{
    const QString vector = OxShaderBrick::getVarName(QStringLiteral("indirVector"), varCallNames, varArgNames);
    // The connection decides, not the expression: a fed vector is used as it is, so the network
    // has to supply it in the space the lookup expects.
    const OxBrickParam* input = brick.findParameterByArg(QStringLiteral("indirVector"));
    if (input && input->getNumConnections() > 0)
        return vector;
    // The default normal is in the shader's current space, so without this the reflection would
    // move with the camera. vtransform treats it as a direction and leaves out translation.
    return QStringLiteral("vtransform(\"world\",") + vector + QLatin1Char(')');
}

void addMapFileParameters(OxShaderBrick& brick, const char* output, const QString& outputLabel)
{
    const QString noPath = QStringLiteral("");
    const auto tr = [](const char* text) { return QCoreApplication::translate("OxEnvironmentLookup", text); };
    brick.addOutParameter(OxBrickParam::Color, QLatin1String(output), outputLabel, false);
    brick.addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("indirVector"), tr("Vector"), QStringLiteral("Nf"));
    // The file name is one string for the whole surface, so it can't vary.
    brick
        .addFileParameter(noPath, QStringLiteral("envmap"), tr("Enviromental Map"), QStringLiteral("envmap"),
                          QStringLiteral("Enviromental Maps(*.tdl)"), 1, noPath, noPath)
        ->setVarying(false);
    brick.addFloatParameter(noPath, QStringLiteral("strength"), tr("Strength"), QStringLiteral("strength"), 1.0f, 1.0f, 0.0f,
                            1.0f, true);
}

OxShaderString* mapFileCode(const OxShaderBrick& brick, const char* output, const char* lookup, const char* transform,
                            const QStringList& varCallNames, const QStringList& varArgNames)
{
    using OxNamedMarkers::fill;
    const auto var = [&](const char* name) { return OxShaderBrick::getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The function names go in first through arg(), and the named markers are filled later with
    // the expressions.
    const QString lookupLine =
        QStringLiteral("%out = %strength * %1( %map, %2(%R));").arg(QLatin1String(lookup), QLatin1String(transform));
    OxScript script;
    // Written before the test, so the output is defined as black when the lookup is skipped.
    script.addLine(fill("%out = 0;", {{"%out", var(output)}}), 0);
    // Zero strength or an empty map name saves the lookup. Otherwise strength 0.5 turns a lookup
    // of (0.8, 0.4, 0.2) into (0.4, 0.2, 0.1).
    script.addLine(fill("if( %strength > 0 && %map !=\"\"){", {{"%strength", var("strength")}, {"%map", var("envmap")}}), 0);
    script.addLine(fill(lookupLine, {{"%out", var(output)},
                                     {"%R", direction(brick, varCallNames, varArgNames)},
                                     {"%strength", var("strength")},
                                     {"%map", var("envmap")}}),
                   0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}

} // namespace OxEnvironmentLookup
