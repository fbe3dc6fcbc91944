#include "oxtoonoutlinebrick.h"

OxToonOutlineBrick::OxToonOutlineBrick() = default;

int OxToonOutlineBrick::type() const
{
    return 0;
}

QString OxToonOutlineBrick::getPreferredName() const
{
    return QStringLiteral("Toon Outline");
}

QString OxToonOutlineBrick::getDefaultCategory() const
{
    return QStringLiteral("Toon/");
}

OxShaderString* OxToonOutlineBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
