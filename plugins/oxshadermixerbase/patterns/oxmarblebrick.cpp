#include "oxmarblebrick.h"

OxMarbleBrick::OxMarbleBrick() = default;

int OxMarbleBrick::type() const
{
    return 0;
}

QString OxMarbleBrick::getPreferredName() const
{
    return QStringLiteral("Pelmont Marble");
}

QString OxMarbleBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxMarbleBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
