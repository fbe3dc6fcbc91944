#include "oxocclusionbrick.h"

#include "oxbrickparam.h"
#include "oxnamedplaceholders.h"
#include "oxocclusionparameters.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <QVector3D>

OxOcclusionBrick::OxOcclusionBrick()
{
    OxUndoStackLock lock;
    addOutParameter(OxBrickParam::Float, QStringLiteral("occlusion"), tr("Occlusion"), false);
    addOutParameter(OxBrickParam::Vector, QStringLiteral("environmentdir"), tr("Avg Environmental Direction"), false);
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("occlusionVector"), tr("Occlusion Vector"), QStringLiteral("Nn"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("P"), QStringLiteral("P"));
    OxOcclusionParameters::addStrengthDistanceAndCone(*this, 1000000.0f, 90.0f);
    addVec3Parameter(QStringLiteral("/Axis"), OxBrickParam::Vector, QStringLiteral("axis"), tr("Axis"), QVector3D(0, 0, 0),
                     QVector3D(0, 0, 0));
    OxOcclusionParameters::addSamplesAndBias(*this, 64);
}

int OxOcclusionBrick::type() const
{
    return 0;
}

QString OxOcclusionBrick::getPreferredName() const
{
    return QStringLiteral("Occlusion");
}

QString OxOcclusionBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

// Nothing is traced while the strength is 0: the outputs keep 0 and Nf.
OxShaderString* OxOcclusionBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const OxNamedPlaceholders code(varCallNames, varArgNames);
    OxScript script;
    script.addLine(code.fill("%occ = 0;", {{"%occ", "occlusion"}}), 0);
    script.addLine(code.fill("%dir = Nf;", {{"%dir", "environmentdir"}}), 0);
    script.addLine(code.fill("if( %strength > 0 ){", {{"%strength", "strength"}}), 0);
    script.addLine(code.fill("%occ = %strength * occlusion( %P, %R, %samples,\"bias\", %bias,\"maxdist\", %dist,\"coneangle\", "
                             "radians(%blur),\"environmentdir\", %environmentdir,\"axis\", %axis );",
                             {{"%occ", "occlusion"},
                              {"%P", "p"},
                              {"%R", "occlusionVector"},
                              {"%strength", "strength"},
                              {"%dist", "maxdist"},
                              {"%bias", "bias"},
                              {"%samples", "samples"},
                              {"%blur", "coneangle"},
                              {"%environmentdir", "environmentdir"},
                              {"%axis", "axis"}}),
                   0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
