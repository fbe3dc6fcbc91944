#include "oxweavebrick.h"

OxWeaveBrick::OxWeaveBrick() = default;

int OxWeaveBrick::type() const
{
    return 0;
}

QString OxWeaveBrick::getPreferredName() const
{
    return QStringLiteral("Weave");
}

QString OxWeaveBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxWeaveBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
