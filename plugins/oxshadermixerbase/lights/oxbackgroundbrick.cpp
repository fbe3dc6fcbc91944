/*
 * Generates the imager code that lays a pixel over a tinted background and derives an alpha value.
 * The constructor declares the inputs, whose default expressions name shader variables, and the
 * two outputs. getShaderCodeCall resolves those names and writes one statement for each output.
 * The k constants are shared by both, so a parameter and its use in the code cannot drift apart.
 */
#include "oxbackgroundbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxoutfile.h"
#include "oxparamrecords.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const short kBackdropSection = 48;
const QString kBackdropColor = QStringLiteral("Ci");
const QString kBackdropOpacity = QStringLiteral("Oi");
const QString kBackdropBackground = QStringLiteral("bgColor");
const QString kBackdropAlpha = QStringLiteral("alpha");
const QString kBackdropTint = QStringLiteral("tint");
const QString kBackdropOutColor = QStringLiteral("outputColor");
const QString kBackdropOutAlpha = QStringLiteral("outputAlpha");
} // namespace

OxBackgroundBrick::OxBackgroundBrick() : OxDescribedBrick({"Backdrop", "Imager/", OxBrickSet::AnyShader})
{
    // Section 48 holds no records; older files may carry some, which are skipped.
    addMemberPointers(kBackdropSection, {});
    // Held until the constructor returns, so it covers the creation of all the parameters below.
    OxUndoStackLock lock;
    addDefaultInParameter(OxBrickParam::Color, kBackdropColor, tr("Ci"), QStringLiteral("Ci"));
    addDefaultInParameter(OxBrickParam::Color, kBackdropOpacity, tr("Oi"), QStringLiteral("Oi"));
    // The imager shader declares BackgroundColor.
    addDefaultInParameter(OxBrickParam::Color, kBackdropBackground, tr("Background Color"), QStringLiteral("BackgroundColor"));
    addDefaultInParameter(OxBrickParam::Float, kBackdropAlpha, tr("Alpha Strength"), QStringLiteral("alpha"));
    // White is the neutral tint: multiplying by it leaves the background colour unchanged.
    addColorParameter(QString(), kBackdropTint, tr("Tint"), kBackdropTint, QColor(255, 255, 255, 255));
    addOutParameter(OxBrickParam::Color, kBackdropOutColor, tr("Output Color"), false);
    addOutParameter(OxBrickParam::Float, kBackdropOutAlpha, tr("Output Alpha"), false);
}

// The alpha is the largest component of the shader's own Oi (the value of
// its HSV form), whatever feeds the "Oi" input.
OxShaderString* OxBackgroundBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The pixel colour is added without being multiplied by alpha, so it is taken as already
    // weighted by its coverage. With colour 0.2, alpha 0.25, tint 1 and background 0.4, the result
    // is 0.2 + 0.75 * 0.4 = 0.5. At alpha 1 the background drops out. Each template is filled
    // before the two are joined, which lets the second start again at %1.
    return new OxShaderString(QStringLiteral("%1 = %2 + (1 - %3) * (%4 * %5);\n")
                                  .arg(getVarName(kBackdropOutColor, varCallNames, varArgNames))
                                  .arg(getVarName(kBackdropColor, varCallNames, varArgNames))
                                  .arg(getVarName(kBackdropAlpha, varCallNames, varArgNames))
                                  .arg(getVarName(kBackdropTint, varCallNames, varArgNames))
                                  .arg(getVarName(kBackdropBackground, varCallNames, varArgNames)) +
                              QStringLiteral("%1 = comp( ctransform( \"hsv\", Oi ), 2 );")
                                  .arg(getVarName(kBackdropOutAlpha, varCallNames, varArgNames)));
}

OxShaderString* OxBackgroundBrick::getBrickClassShaderCode() const
{
    // An empty code object, not null: the brick has no class-level shader code to contribute.
    return new OxShaderString(QString());
}
