/*
 * Traces how much of the surroundings is hidden around a point and gives two outputs, the
 * occlusion and the mean open direction. OxOcclusionParameters supplies most of the tracing
 * parameters and the strength test around the trace, while this brick adds the point, the vector
 * and the axis.
 */
#include "oxocclusionbrick.h"

#include "oxbrickparam.h"
#include "oxnamedmarkers.h"
#include "oxocclusionparameters.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <QVector3D>

OxOcclusionBrick::OxOcclusionBrick() : OxDescribedBrick({"Occlusion", "Lighting/"})
{
    OxUndoStackLock lock;
    addOutParameter(OxBrickParam::Float, QStringLiteral("occlusion"), tr("Occlusion"), false);
    addOutParameter(OxBrickParam::Vector, QStringLiteral("environmentdir"), tr("Avg Environmental Direction"), false);
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("occlusionVector"), tr("Occlusion Vector"), QStringLiteral("Nn"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("P"), QStringLiteral("P"));
    // The shared parameters come from two helper calls so that the axis can sit between the cone
    // angle and the samples.
    OxOcclusionParameters::addStrengthDistanceAndCone(*this, 1000000.0f, 90.0f);
    addVec3Parameter(QStringLiteral("/Axis"), OxBrickParam::Vector, QStringLiteral("axis"), tr("Axis"), QVector3D(0, 0, 0),
                     QVector3D(0, 0, 0));
    OxOcclusionParameters::addSamplesAndBias(*this, 64);
}

// Nothing is traced while the strength is 0: the outputs keep 0 and Nf.
OxShaderString* OxOcclusionBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    using OxNamedMarkers::fill;
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    OxScript script;
    script.addLine(fill("%occ = 0;", {{"%occ", var("occlusion")}}), 0);
    script.addLine(fill("%dir = Nf;", {{"%dir", var("environmentdir")}}), 0);
    // The result is scaled by the strength, so a traced 0.6 at strength 0.5 gives 0.3; the
    // direction is filled in by the call itself and is not scaled. radians() converts the cone
    // angle, so the default 90 reaches the tracer as about 1.571.
    OxOcclusionParameters::addTracedCall(
        script,
        fill("%occ = %strength * occlusion( %P, %R, %samples,\"bias\", %bias,\"maxdist\", %dist,\"coneangle\", "
             "radians(%blur),\"environmentdir\", %environmentdir,\"axis\", %axis );",
             {{"%occ", var("occlusion")}, {"%environmentdir", var("environmentdir")}, {"%axis", var("axis")}}),
        "occlusionVector", varCallNames, varArgNames);
    return new OxShaderString(script.getCode());
}
