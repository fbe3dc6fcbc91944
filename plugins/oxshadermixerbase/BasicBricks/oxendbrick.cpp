#include "oxendbrick.h"

#include "oxbrickparam.h"
#include "oxdefaultinparam.h"

OxEndBrick::OxEndBrick()
{
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("end"), tr("End"), QStringLiteral("0"));
}

int OxEndBrick::type() const
{
    return 0;
}

QString OxEndBrick::getPreferredName() const
{
    return QStringLiteral("Dead End");
}

QString OxEndBrick::getDefaultCategory() const
{
    return QStringLiteral("Constructed/Helpers");
}

OxShaderString* OxEndBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
