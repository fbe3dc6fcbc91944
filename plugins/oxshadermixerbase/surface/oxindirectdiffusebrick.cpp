/*
 * Builds the inputs and outputs of a ray-traced diffuse lookup and writes the shader code that
 * performs it. The generated code first gives the three outputs their start values, then traces
 * inside a strength test that OxOcclusionParameters::addTracedCall supplies. That helper finds its
 * inputs by name, so the names given in the constructor are tied to the code template.
 */
#include "oxindirectdiffusebrick.h"

#include "oxdefaultinparam.h"
#include "oxnamedmarkers.h"
#include "oxocclusionparameters.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "oxvec3param.h"

OxIndirectDiffuseBrick::OxIndirectDiffuseBrick() : OxDescribedBrick({"Indirect Diffuse", "Lighting/"})
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    addOutParameter(OxBrickParam::Color, QStringLiteral("indirectDiffuse"), tr("Indirect Diffuse"), false);
    addOutParameter(OxBrickParam::Float, QStringLiteral("occlusion"), tr("Occlusion"), false);
    addOutParameter(OxBrickParam::Vector, QStringLiteral("environmentdir"), tr("Avg Environmental Direction"), false);
    // addTracedCall looks up p, strength, maxdist, coneangle, samples and bias by exactly these
    // names, while the vector input's name is handed to it; a rename here has to be made there as
    // well.
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("indirVector"), tr("Vector"), QStringLiteral("Nn"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("P"), QStringLiteral("P"));
    addFloatParameter(noPath, QStringLiteral("strength"), tr("Strength"), QStringLiteral("strength"), 1.0f, 1.0f, 0.0f, 1.0f,
                      true);
    addFloatParameter(noPath, QStringLiteral("maxdist"), tr("Max Distance"), QStringLiteral("maxdist"), 1e30f, 1e30f)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("coneangle"), tr("Cone Angle"), QStringLiteral("coneangle"), 90.0f, 90.0f, 0.0f,
                      180.0f, true)
        ->setVarying(false);
    addVec3Parameter(QStringLiteral("/Axis"), OxBrickParam::Vector, QStringLiteral("axis"), tr("Axis"), QVector3D(0, 0, 0),
                     QVector3D(0, 0, 0));
    addIntParameter(noPath, QStringLiteral("samples"), tr("Samples"), QStringLiteral("samples"), 32, 32, 1, 512, true)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("bias"), tr("Bias"), QStringLiteral("bias"), -1.0f, -1.0f)->setVarying(false);
}

// The occlusion and direction outputs are set whatever the strength; the
// vector input is used as it comes, connected or not.
OxShaderString* OxIndirectDiffuseBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    using OxNamedMarkers::fill;
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    OxScript script;
    // All three outputs need a value first, because the traced call is skipped at strength 0 and
    // then 0, 0 and Nf are the results.
    script.addLine(fill(QStringLiteral("%indir = 0;"), {{"%indir", var("indirectDiffuse")}}), 0);
    script.addLine(fill(QStringLiteral("%occ = 0;"), {{"%occ", var("occlusion")}}), 0);
    script.addLine(fill(QStringLiteral("%dir = Nf;"), {{"%dir", var("environmentdir")}}), 0);
    // The strength scales the light only: at 0.5 a traced 0.8 comes out as 0.4, while occlusion
    // and direction are written unscaled through the argument list. The markers filled here are
    // the brick's own; %P, %R, %samples, %bias, %dist, %blur and %strength stay in the text for
    // addTracedCall to fill.
    OxOcclusionParameters::addTracedCall(
        script,
        fill(QStringLiteral("%indir = %strength * indirectdiffuse( %P, %R, %samples,\"bias\", %bias,\"maxdist\", "
                            "%dist,\"coneangle\", radians(%blur),\"environmentdir\", %environmentdir,\"occlusion\", "
                            "%occ,\"axis\", %axis,\"hitmode\",\"shader\");"),
             {{"%indir", var("indirectDiffuse")},
              {"%environmentdir", var("environmentdir")},
              {"%axis", var("axis")},
              {"%occ", var("occlusion")}}),
        "indirVector", varCallNames, varArgNames);
    return new OxShaderString(script.getCode());
}
