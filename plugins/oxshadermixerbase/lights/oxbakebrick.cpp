#include "oxbakebrick.h"

OxBakeBrick::OxBakeBrick() = default;

int OxBakeBrick::type() const
{
    return 0;
}

QString OxBakeBrick::getPreferredName() const
{
    return QStringLiteral("Baker");
}

QString OxBakeBrick::getDefaultCategory() const
{
    return QString();
}

OxShaderString* OxBakeBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
