#include "oxfractalsumbrick.h"

OxFractalSumBrick::OxFractalSumBrick() = default;

int OxFractalSumBrick::type() const
{
    return 0;
}

QString OxFractalSumBrick::getPreferredName() const
{
    return QStringLiteral("Fractal Sum");
}

QString OxFractalSumBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxFractalSumBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
