#include "oxtilerbrick.h"

OxTilerBrick::OxTilerBrick() = default;

int OxTilerBrick::type() const
{
    return 0;
}

QString OxTilerBrick::getPreferredName() const
{
    return QStringLiteral("Tiler");
}

QString OxTilerBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxTilerBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
