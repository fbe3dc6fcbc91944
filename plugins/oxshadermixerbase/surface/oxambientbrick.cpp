#include "oxambientbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxAmbientBrick::OxAmbientBrick()
{
    OxUndoStackLock lock;
    addOutParameter(OxBrickParam::Color, QStringLiteral("ambColor"), tr("Ambient Color"), false);
}

int OxAmbientBrick::type() const
{
    return 0;
}

QString OxAmbientBrick::getPreferredName() const
{
    return QStringLiteral("Ambient");
}

QString OxAmbientBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxAmbientBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(
        QStringLiteral("%1=ambient();").arg(getVarName(QStringLiteral("ambColor"), varCallNames, varArgNames)));
}
