#include "oximagebrick.h"

OxImageBrick::OxImageBrick() = default;

int OxImageBrick::type() const
{
    return 0;
}

QString OxImageBrick::getPreferredName() const
{
    return QStringLiteral("Image");
}

QString OxImageBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxImageBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
