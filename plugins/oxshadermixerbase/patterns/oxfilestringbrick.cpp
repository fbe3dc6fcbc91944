#include "oxfilestringbrick.h"

OxFileStringBrick::OxFileStringBrick() = default;

int OxFileStringBrick::type() const
{
    return 0;
}

QString OxFileStringBrick::getPreferredName() const
{
    return QStringLiteral("File String");
}

QString OxFileStringBrick::getDefaultCategory() const
{
    return QStringLiteral("Constructed/Helpers");
}

OxShaderString* OxFileStringBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
