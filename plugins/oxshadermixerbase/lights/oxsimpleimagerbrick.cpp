/*
 * Emits the three assignments that end an imager network and registers each input with the same
 * global that it is written back to.
 */
#include "oxsimpleimagerbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxlightroot.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kImagerColor = QStringLiteral("colorIn");
const QString kImagerOpacity = QStringLiteral("opacityIn");
const QString kImagerAlpha = QStringLiteral("alphaIn");
} // namespace

OxSimpleImagerBrick::OxSimpleImagerBrick() : OxDescribedBrick({"Imager", nullptr, OxBrickSet::Imager})
{
    OxUndoStackLock lock;
    // These globals match the ones getShaderCodeCall assigns, so an unconnected input stands for
    // the pixel's existing value.
    addDefaultInParameter(OxBrickParam::Color, kImagerColor, tr("Color"), QStringLiteral("Ci"));
    addDefaultInParameter(OxBrickParam::Color, kImagerOpacity, tr("Opacity"), QStringLiteral("Oi"));
    addDefaultInParameter(OxBrickParam::Float, kImagerAlpha, tr("Alpha"), QStringLiteral("alpha"));
    OxLightRoot::addRootSettings(this, QStringLiteral("0"));
}

OxShaderString* OxSimpleImagerBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // Chained arg() calls fill the lowest numbered placeholder first, so the getVarName calls must
    // stay in the order of the text: opacity, colour, alpha.
    return new OxShaderString(QStringLiteral("Oi = %1;\nCi = %2;\nalpha = %3;\n")
                                  .arg(getVarName(kImagerOpacity, varCallNames, varArgNames))
                                  .arg(getVarName(kImagerColor, varCallNames, varArgNames))
                                  .arg(getVarName(kImagerAlpha, varCallNames, varArgNames)));
}
