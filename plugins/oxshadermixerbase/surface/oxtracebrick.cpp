/*
 * Emits shader code that traces a ray and returns its tinted colour, its transmission and the hit
 * distance. The constructor creates the parameters, and getShaderCodeCall finds them by name and
 * puts their variables into the text. Only the reflection vector is kept as a member, because its
 * link state decides which direction is traced.
 */
#include "oxtracebrick.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxnamedmarkers.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxTraceBrick::OxTraceBrick() : OxDescribedBrick({"Trace", "Lighting/"})
{
    OxUndoStackLock lock;
    addMemberPointers(SectionMembers, {m_reflectVectorIn});
    const QString noPath = QStringLiteral("");
    addOutParameter(OxBrickParam::Color, QStringLiteral("raycolor"), tr("Ray Color"), false);
    addOutParameter(OxBrickParam::Color, QStringLiteral("transmission"), tr("Ray Transmission"), false);
    addOutParameter(OxBrickParam::Float, QStringLiteral("hitdist"), tr("Hit Distance"), false);
    addColorParameter(noPath, QStringLiteral("tint"), tr("Tint"), QStringLiteral("tint"), QColor(255, 255, 255, 255), noPath);
    addFloatParameter(noPath, QStringLiteral("strength"), tr("Strength"), QStringLiteral("strength"), 1.0f, 1.0f, 0.0f, 1.0f,
                      true, noPath);
    // This and the two other settings marked as not varying hold one value for the whole surface,
    // not one per shaded point.
    addFloatParameter(noPath, QStringLiteral("maxdist"), tr("Max Distance"), QStringLiteral("maxdist"), 1e30f, 1e30f, -kUnbounded,
                      kUnbounded, false, noPath)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("samplecone"), tr("Sample Cone"), QStringLiteral("samplecone"), 0.0f, 0.0f, 0.0f,
                      180.0f, true, noPath);
    addIntParameter(noPath, QStringLiteral("samples"), tr("Samples"), QStringLiteral("samples"), 1, 1, 1, 512, true, noPath)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("bias"), tr("Bias"), QStringLiteral("bias"), -1.0f, -1.0f, -kUnbounded, kUnbounded,
                      false, noPath)
        ->setVarying(false);
    m_reflectVectorIn =
        addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("reflectVector"), tr("R"), QStringLiteral("In"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("P"), QStringLiteral("P"));
}

// The maximum distance reaches the tracer only as the first value of the hit
// distance; the sample cone is given in degrees.
OxShaderString* OxTraceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    using OxNamedMarkers::fill;
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // Without a link the parameter's own default, In, is not used: the ray follows the mirror
    // direction, computed in the shader from In and Nf. A null pointer counts as unlinked.
    const bool followsR = m_reflectVectorIn && m_reflectVectorIn->getNumConnections() >= 1;
    const QString direction = followsR ? var("reflectVector") : QStringLiteral(" reflect( In, Nf )");
    OxScript script;
    // The three outputs get their values before the test, so they are defined even when no ray is
    // traced: full transmission, black and the maximum distance.
    script.addLine(fill("%transmission = color(1,1,1);", {{"%transmission", var("transmission")}}), 0);
    script.addLine(fill("%ray = 0;", {{"%ray", var("raycolor")}}), 0);
    script.addLine(fill("%hitdist = %maxdist;", {{"%maxdist", var("maxdist")}, {"%hitdist", var("hitdist")}}), 0);
    // Saves the ray when its result would be multiplied by zero anyway.
    script.addLine(fill("if( %strength > 0 && %tint !=0 ){", {{"%strength", var("strength")}, {"%tint", var("tint")}}), 0);
    // Named markers are filled from the list by name, so %tint and the rest may stand in any
    // order. Tint and strength scale the colour only: tint (1, 0.5, 0) and strength 0.5 turn a
    // white hit into (0.5, 0.25, 0). A cone of 180 degrees reaches the tracer as about 3.14.
    script.addLine(fill("%ray = %tint * %strength * trace( %P, %R, %dist,\"bias\", %bias,\"samples\", %samples,\"samplecone\", "
                        "radians(%blur),\"transmission\", %transmission );",
                        {{"%ray", var("raycolor")},
                         {"%P", var("p")},
                         {"%R", direction},
                         {"%strength", var("strength")},
                         {"%tint", var("tint")},
                         {"%dist", var("hitdist")},
                         {"%bias", var("bias")},
                         {"%samples", var("samples")},
                         {"%blur", var("samplecone")},
                         {"%transmission", var("transmission")}}),
                   0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
