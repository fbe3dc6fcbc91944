#include "oxambientocclusionbrick.h"

#include "oxnamedplaceholders.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxAmbientOcclusionBrick::OxAmbientOcclusionBrick()
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    addOutParameter(OxBrickParam::Color, QStringLiteral("occlusion"), tr("Occlusion"), false);
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("occlusionVector"), tr("Occlusion Vector"), QStringLiteral("Nn"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("P"), QStringLiteral("P"));
    addFloatParameter(noPath, QStringLiteral("strength"), tr("Strength"), QStringLiteral("strength"), 1.0f, 1.0f, 0.0f, 1.0f,
                      true);
    // Sample counts, distances, angles and biases reach transmission() as uniform values.
    addFloatParameter(noPath, QStringLiteral("maxdist"), tr("Max Distance"), QStringLiteral("maxdist"), 1000.0f, 1000.0f)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("coneangle"), tr("Cone Angle"), QStringLiteral("coneangle"), 65.0f, 65.0f, 0.0f,
                      180.0f, true)
        ->setVarying(false);
    addIntParameter(noPath, QStringLiteral("samples"), tr("Samples"), QStringLiteral("samples"), 32, 32, 1, 512, true)
        ->setVarying(false);
    addFloatParameter(noPath, QStringLiteral("bias"), tr("Bias"), QStringLiteral("bias"), -1.0f, -1.0f)->setVarying(false);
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
