#include "oxbackgroundbrick.h"

OxBackgroundBrick::OxBackgroundBrick() = default;

int OxBackgroundBrick::type() const
{
    return 0;
}

QString OxBackgroundBrick::getPreferredName() const
{
    return QStringLiteral("Backdrop");
}

QString OxBackgroundBrick::getDefaultCategory() const
{
    return QStringLiteral("Imager/");
}

OxShaderString* OxBackgroundBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
