#include "oxcalculatenormalbrick.h"

OxCalculateNormalBrick::OxCalculateNormalBrick() = default;

int OxCalculateNormalBrick::type() const
{
    return 0;
}

QString OxCalculateNormalBrick::getPreferredName() const
{
    return QStringLiteral("Calculate Normal");
}

QString OxCalculateNormalBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxCalculateNormalBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
