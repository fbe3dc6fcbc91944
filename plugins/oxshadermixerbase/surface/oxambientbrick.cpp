/*
 * Offers a single colour output and fills it with the shading language's ambient(), which takes no
 * arguments here, so the brick depends on the scene's ambient lights alone.
 */
#include "oxambientbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxAmbientBrick::OxAmbientBrick() : OxDescribedBrick({"Ambient", "Lighting/"})
{
    OxUndoStackLock lock;
    addOutParameter(OxBrickParam::Color, QStringLiteral("ambColor"), tr("Ambient Color"), false);
}

OxShaderString* OxAmbientBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(
        QStringLiteral("%1=ambient();").arg(getVarName(QStringLiteral("ambColor"), varCallNames, varArgNames)));
}
