/*
 * Writes shader code that scales a colour by its strength and, when the colour carries an image
 * map, by an environment lookup in that map. The class code defines a function that turns
 * directions to the map's axes, and the call code wraps the lookup direction in it. Both rely on
 * OxEnvironmentLookup, which also decides whether the direction needs a change of space.
 */
#include "oxdefaultenvironmentmapbrick.h"

#include "oxdefaultinparam.h"
#include "oxenvironmentlookup.h"
#include "oxnamedmarkers.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
// The definition and the call both take the name from here, so they can't drift apart. It differs
// from the Environment Map brick's name, so the two definitions don't collide in one shader.
const char* const kDefaultEnvironmentTransform = "ox_default_env_map_transform";
} // namespace

// The colour's image map reaches the code as the variable "envmap".
OxDefaultEnvironmentMapBrick::OxDefaultEnvironmentMapBrick() : OxDescribedBrick({"Default Environment Map", "Lighting/"})
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    addOutParameter(OxBrickParam::Color, QStringLiteral("envColor"), tr("Color"), false);
    addColorParameter(noPath, QStringLiteral("mapColor"), tr("Enviromental Map"), QStringLiteral("mapColor"),
                      QColor(255, 255, 255), QStringLiteral("envmap"))
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("strength"), tr("Strength"), QStringLiteral("strength"), 1.0f, 1.0f, 0.0f, 1.0f,
                      true);
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("indirVector"), tr("Vector"), QStringLiteral("Nf"));
}

OxShaderString* OxDefaultEnvironmentMapBrick::getBrickClassShaderCode() const
{
    return OxEnvironmentLookup::transformFunction(kDefaultEnvironmentTransform);
}

// Without a map the output stays strength times colour.
OxShaderString* OxDefaultEnvironmentMapBrick::getShaderCodeCall(const QStringList& varCallNames,
                                                                const QStringList& varArgNames) const
{
    using OxNamedMarkers::fill;
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    OxScript script;
    script.addLine(fill(QStringLiteral("%envColor = %strength * %mapColor;"),
                        {{"%envColor", var("envColor")}, {"%strength", var("strength")}, {"%mapColor", var("mapColor")}}),
                   0);
    // A black product would stay black whatever the map holds, so the lookup is skipped then, as
    // it is for an empty map name.
    script.addLine(
        fill(QStringLiteral("if( %envColor != 0 && %map !=\"\"){"), {{"%envColor", var("envColor")}, {"%map", var("envmap")}}),
        0);
    // arg() puts in the function name before fill() adds the expressions, so a "%1" inside an
    // expression is left alone. With strength 0.5, colour (1, 0.5, 0) and a lookup of 0.5 grey,
    // the output is (0.25, 0.125, 0).
    script.addLine(
        fill(QStringLiteral("%envColor *= environment( %map, %1(%R));").arg(QLatin1String(kDefaultEnvironmentTransform)),
             {{"%envColor", var("envColor")},
              {"%R", OxEnvironmentLookup::direction(*this, varCallNames, varArgNames)},
              {"%map", var("envmap")}}),
        0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
