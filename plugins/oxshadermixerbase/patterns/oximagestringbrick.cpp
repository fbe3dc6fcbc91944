#include "oximagestringbrick.h"

OxImageStringBrick::OxImageStringBrick() = default;

int OxImageStringBrick::type() const
{
    return 0;
}

QString OxImageStringBrick::getPreferredName() const
{
    return QStringLiteral("Image String");
}

QString OxImageStringBrick::getDefaultCategory() const
{
    return QStringLiteral("Constructed/Helpers");
}

OxShaderString* OxImageStringBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
