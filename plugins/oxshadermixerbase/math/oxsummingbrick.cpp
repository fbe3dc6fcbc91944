#include "oxsummingbrick.h"

OxSummingBrick::OxSummingBrick() = default;

int OxSummingBrick::type() const
{
    return 0;
}

QString OxSummingBrick::getPreferredName() const
{
    return QStringLiteral("Summing Brick");
}

QString OxSummingBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxSummingBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
