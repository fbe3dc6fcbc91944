/*
 * Sets the output to black and then has OxOcclusionParameters add the traced assignment, a
 * transmission call along the occlusion vector. Transmission measures what gets through, so an
 * open direction gives the full strength and a blocked one gives 0.
 */
#include "oxambientocclusionbrick.h"

#include "oxbrickparam.h"
#include "oxnamedmarkers.h"
#include "oxocclusionparameters.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxAmbientOcclusionBrick::OxAmbientOcclusionBrick() : OxDescribedBrick({"Ambient Occlusion", "Lighting/"})
{
    OxUndoStackLock lock;
    addOutParameter(OxBrickParam::Color, QStringLiteral("occlusion"), tr("Occlusion"), false);
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("occlusionVector"), tr("Occlusion Vector"), QStringLiteral("Nn"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("P"), QStringLiteral("P"));
    OxOcclusionParameters::addStrengthDistanceAndCone(*this, 1000.0f, 65.0f);
    OxOcclusionParameters::addSamplesAndBias(*this, 32);
}

// Nothing is traced while the strength is 0: the output stays black. The end
// point's declaration and the assignment share one line.
OxShaderString* OxAmbientOcclusionBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    using OxNamedMarkers::fill;
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    OxScript script;
    // Written first, outside the traced part, so that the output has a value even when tracing is
    // skipped.
    script.addLine(fill("%occ = 0;", {{"%occ", var("occlusion")}}), 0);
    // Only %occ is filled here; the other markers are left in the text handed to addTracedCall.
    // Normalizing the vector makes %dist the ray's true length, whatever the length of the input.
    OxOcclusionParameters::addTracedCall(
        script,
        fill("point endPoint = %P + (normalize(%R) * %dist);%occ = %strength * (transmission( "
             "%P, endPoint, \"samples\",%samples,\"bias\", %bias,\"samplecone\", radians(%blur)));",
             {{"%occ", var("occlusion")}}),
        "occlusionVector", varCallNames, varArgNames);
    return new OxShaderString(script.getCode());
}
