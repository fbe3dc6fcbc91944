#include "oxcausticbrick.h"

OxCausticBrick::OxCausticBrick() = default;

int OxCausticBrick::type() const
{
    return 0;
}

QString OxCausticBrick::getPreferredName() const
{
    return QStringLiteral("Caustic Light(Camera)");
}

QString OxCausticBrick::getDefaultCategory() const
{
    return QString();
}

OxShaderString* OxCausticBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
