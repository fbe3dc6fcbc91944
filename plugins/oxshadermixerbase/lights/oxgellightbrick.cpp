/*
 * Builds a light whose beam is a square projection with its own pair of coordinates. The
 * constructor extends the distant light's parameters, getShaderCodeCall writes the axis, its frame
 * and the block that opens the emission, and getScopedShaderCodeCall closes the light scope with
 * the final colour. The pieces meet by variable name in the generated text: tint, LightS and
 * LightT are set in the first and read in the last, so a rename has to be made in both.
 */
#include "oxgellightbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxfloatproperty.h"
#include "oxlightroot.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kGelFieldOfView = QStringLiteral("fieldofview");
const QString kGelXScale = QStringLiteral("xScale");
const QString kGelYScale = QStringLiteral("yScale");
constexpr float kGelDefaultIntensity = 100000;

// Fades the gel colour to black over the outer 1% of the square along `coordinate`.
void addGelEdgeFade(OxScript& script, const QString& coordinate)
{
    // smoothstep clamps, so a coordinate below 0 or above 1 gives plain black, and 0.005 or 0.995
    // gives half the colour. Each call works on the result of the one before, so a corner point at
    // 0.005 in both directions keeps a quarter.
    script.addLine(QStringLiteral("if(%1 <0.5){").arg(coordinate));
    script.addLine(QStringLiteral("finalLightColor = mix(0,finalLightColor,smoothstep(0,0.01,%1));").arg(coordinate));
    script.addLine(QStringLiteral("}else{"));
    script.addLine(QStringLiteral("finalLightColor = mix(finalLightColor,0,smoothstep(0.99,1,%1));").arg(coordinate));
    script.addLine(QStringLiteral("}"));
}
} // namespace

OxGelLightBrick::OxGelLightBrick() : OxDistanceLightBrick({"Gel Light", "Lights/", OxBrickSet::Light, OxBrickSet::SpotLight})
{
    // These records have a section id of their own, 50 beside the base's 0x3000, so their indices
    // can start at 0 again.
    addMemberSection(&m_gelMembers);
    OxUndoStackLock lock;
    OxPropertyParam* fieldOfView = addFloatParameter(QString(), kGelFieldOfView, tr("Field of View"),
                                                     QStringLiteral("Field of View"), 17.6f, 17.6f, 0, 360, true);
    changeParamIndex(fieldOfView, 1);
    OxDefaultInParam* decay = OxLightRoot::addDecayExpression(this);
    // The intensity is looked up after the field of view has moved to index 1, so any shift from
    // that move is already counted.
    changeParamIndex(decay, findParameterIndexByArg(OxLightRoot::kIntensity) + 2);
    // A new gel light keeps intensity 1; resetting it gives the spot's strength.
    if (OxFloatProperty* intensity = getIntensityControl())
        intensity->setDefaultValue(kGelDefaultIntensity);
    addFloatParameter(QString(), kGelXScale, tr("X Scale"), kGelXScale, 1, 1, 0, 1, true);
    addFloatParameter(QString(), kGelYScale, tr("Y Scale"), kGelYScale, 1, 1, 0, 1, true);
    for (int scope : {0, 1}) {
        addScopedParam(OxBrickParam::Float, QStringLiteral("LightS"), scope);
        addScopedParam(OxBrickParam::Float, QStringLiteral("LightT"), scope);
    }
    m_gelMembers.set(Decay, decay, OxParamRecords::DefaultInKind);
    m_gelMembers.set(FieldOfView, fieldOfView, OxParamRecords::PropertyKind);
}

OxShaderString* OxGelLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // Where ox_spread * ox_Pu/ox_Pt is 1, LightS becomes 0, while the same value along ox_relV
    // makes LightT 1: S runs against ox_relU, T along ox_relV. A scale narrows the square about
    // its centre: at 0.5, LightS loses 0.25 and is doubled, so 0.25 to 0.75 becomes 0 to 1. The
    // floor of .00001 keeps a scale of 0 from dividing by zero.
    const QString xScale = getVarName(kGelXScale, varCallNames, varArgNames);
    const QString yScale = getVarName(kGelYScale, varCallNames, varArgNames);
    // The block starts on a new line to leave the comment that holds its marker.
    const QString gel = QStringLiteral("\nfloat ox_Pt = L . A;\n"
                                       "float ox_Pu = L . ox_relU;\n"
                                       "float ox_Pv = L . ox_relV;\n"
                                       "float LightS = ox_spread * ox_Pu/ox_Pt;\n"
                                       "float LightT = ox_spread * ox_Pv/ox_Pt;\n"
                                       "LightS = 1 - (LightS * 0.5 + 0.5);\n"
                                       "LightT = LightT * 0.5 + 0.5;\n") +
                        QStringLiteral("float ox_xScaleVal = 1/max(%1,.00001);\n").arg(xScale) +
                        QStringLiteral("float ox_yScaleVal = 1/max(%1,.00001);\n").arg(yScale) +
                        QStringLiteral("LightS -= (1 - %1)/2;\n").arg(xScale) +
                        QStringLiteral("LightT -= (1 - %1)/2;\n").arg(yScale) +
                        QStringLiteral("LightS *= ox_xScaleVal;\n"
                                       "LightT *= ox_yScaleVal;\n");
    // ox_spread is 1 at a field of view of 90 degrees, and the cone's half angle is then
    // atan(sqrt(2)), about 54.7 degrees, so the cone reaches the square's corners and not only its
    // sides. ox_relU is rebuilt from ox_relV and A because the first cross product has unit length
    // only when A is perpendicular to ox_up.
    return new OxShaderString(
        QStringLiteral("uniform vector A = normalize(to - from);\n") +
        OxLightRoot::tintLine(getVarName(OxLightRoot::kTint, varCallNames, varArgNames)) +
        QStringLiteral("float ox_spread = 1/tan(radians(%1)/2);\n").arg(getVarName(kGelFieldOfView, varCallNames, varArgNames)) +
        QStringLiteral("uniform vector ox_up = vector \"shader\"(0,1,0);\n"
                       "ox_up = normalize(transform(\"shader\",\"current\",ox_up));\n"
                       "uniform vector ox_relU = A ^ ox_up;\n"
                       "uniform vector ox_relV =normalize(A ^ ox_relU);\n"
                       "ox_relU = ox_relV ^ A;\n") +
        OxLightRoot::lightTop(QStringLiteral("illuminate( P, A, atan( sqrt(2)/ox_spread ) )"), gel));
}

OxShaderString* OxGelLightBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                         int scope) const
{
    if (scope != 1)
        return OxDistanceLightBrick::getScopedShaderCodeCall(varCallNames, varArgNames, scope);
    OxScript script;
    script.addLine(QStringLiteral("color finalLightColor = %1;").arg(getVarName(OxLightRoot::kColor, varCallNames, varArgNames)));
    addGelEdgeFade(script, QStringLiteral("LightS"));
    addGelEdgeFade(script, QStringLiteral("LightT"));
    script.addLine(QStringLiteral("Cl = tint * shad * %1 * %2 * finalLightColor;\n}\n")
                       .arg(getVarName(OxLightRoot::kIntensity, varCallNames, varArgNames),
                            getVarName(OxLightRoot::kDecay, varCallNames, varArgNames)));
    return new OxShaderString(script.getCode());
}
