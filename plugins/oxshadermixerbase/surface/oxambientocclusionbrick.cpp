#include "oxambientocclusionbrick.h"

#include "oxbrickparam.h"
#include "oxnamedplaceholders.h"
#include "oxocclusionparameters.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxAmbientOcclusionBrick::OxAmbientOcclusionBrick()
{
    OxUndoStackLock lock;
    addOutParameter(OxBrickParam::Color, QStringLiteral("occlusion"), tr("Occlusion"), false);
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("occlusionVector"), tr("Occlusion Vector"), QStringLiteral("Nn"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("P"), QStringLiteral("P"));
    OxOcclusionParameters::addStrengthDistanceAndCone(*this, 1000.0f, 65.0f);
    OxOcclusionParameters::addSamplesAndBias(*this, 32);
}

int OxAmbientOcclusionBrick::type() const
{
    return 0;
}

QString OxAmbientOcclusionBrick::getPreferredName() const
{
    return QStringLiteral("Ambient Occlusion");
}

QString OxAmbientOcclusionBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

// Nothing is traced while the strength is 0: the output stays black. The end
// point's declaration and the assignment share one line.
OxShaderString* OxAmbientOcclusionBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const OxNamedPlaceholders code(varCallNames, varArgNames);
    OxScript script;
    script.addLine(code.fill("%occ = 0;", {{"%occ", "occlusion"}}), 0);
    script.addLine(code.fill("if( %strength > 0 ){", {{"%strength", "strength"}}), 0);
    script.addLine(code.fill("point endPoint = %P + (normalize(%R) * %dist);%occ = %strength * (transmission( %P, endPoint, "
                             "\"samples\",%samples,\"bias\", %bias,\"samplecone\", radians(%blur)));",
                             {{"%occ", "occlusion"},
                              {"%P", "p"},
                              {"%R", "occlusionVector"},
                              {"%strength", "strength"},
                              {"%dist", "maxdist"},
                              {"%bias", "bias"},
                              {"%samples", "samples"},
                              {"%blur", "coneangle"}}),
                   0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
