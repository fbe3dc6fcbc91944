#include "oxbluemarblebrick.h"

OxBlueMarbleBrick::OxBlueMarbleBrick() = default;

int OxBlueMarbleBrick::type() const
{
    return 0;
}

QString OxBlueMarbleBrick::getPreferredName() const
{
    return QStringLiteral("Marble");
}

QString OxBlueMarbleBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxBlueMarbleBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
