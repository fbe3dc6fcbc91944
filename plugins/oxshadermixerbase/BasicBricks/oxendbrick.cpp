/*
 * Builds a brick with a single float input, 0 by default, that returns null instead of shader
 * code.
 */
#include "oxendbrick.h"

#include "oxbrickparam.h"
#include "oxdefaultinparam.h"

OxEndBrick::OxEndBrick() : OxDescribedBrick({"Dead End", "Constructed/Helpers"})
{
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("end"), tr("End"), QStringLiteral("0"));
}

OxShaderString* OxEndBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
