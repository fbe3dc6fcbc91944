#include "oxgranitebrick.h"

OxGraniteBrick::OxGraniteBrick() = default;

int OxGraniteBrick::type() const
{
    return 0;
}

QString OxGraniteBrick::getPreferredName() const
{
    return QStringLiteral("Granite");
}

QString OxGraniteBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxGraniteBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
