#include "oxcomparebrick.h"

OxCompareBrick::OxCompareBrick() = default;

int OxCompareBrick::type() const
{
    return 0;
}

QString OxCompareBrick::getPreferredName() const
{
    return QStringLiteral("Compare");
}

QString OxCompareBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxCompareBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
