/*
 * Writes one assignment that turns a vector's length into a falloff factor for other bricks to
 * use.
 */
#include "oxlightdecaybrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kDecayLight = QStringLiteral("inLight");
const QString kDecayPower = QStringLiteral("decayPower");
const QString kDecay = QStringLiteral("decay");
} // namespace

OxLightDecayBrick::OxLightDecayBrick() : OxDescribedBrick({"Light Decay", "Lighting/", OxBrickSet::AnyShader})
{
    OxUndoStackLock lock;
    // The default expression is the shader variable L.
    addDefaultInParameter(OxBrickParam::Vector, kDecayLight, tr("Light"), QStringLiteral("L"));
    addIntParameter(QString(), kDecayPower, tr("Decay Power"), kDecayPower, 2, 2, -1000, 1000);
    addOutParameter(OxBrickParam::Float, kDecay, tr("Decay"), false);
}

// The length is held at 0.00001 or more and the factor capped at 1e10.
OxShaderString* OxLightDecayBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // A length of 2 with power 2 gives 0.25. At length 0 the floor gives pow(0.00001,2) = 1e-10,
    // so the factor just meets the cap; with power 3 it would be 1e15 and is cut to 1e10. A
    // negative power makes the factor grow with distance.
    return new OxShaderString(
        QStringLiteral("%1 = min(1 / ").arg(getVarName(kDecay, varCallNames, varArgNames)) + QStringLiteral("pow(") +
        QStringLiteral("max(length(%1),0.00001),%2)")
            .arg(getVarName(kDecayLight, varCallNames, varArgNames), getVarName(kDecayPower, varCallNames, varArgNames)) +
        QStringLiteral(",1e10);"));
}
