#include "oxsplinebrick.h"

OxSplineBrick::OxSplineBrick() = default;

int OxSplineBrick::type() const
{
    return 0;
}

QString OxSplineBrick::getPreferredName() const
{
    return QStringLiteral("Spline");
}

QString OxSplineBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxSplineBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
