#include "oxbuildermacrobrick.h"

OxBuilderMacroBrick::OxBuilderMacroBrick() = default;

int OxBuilderMacroBrick::type() const
{
    return 0;
}

QString OxBuilderMacroBrick::getPreferredName() const
{
    return QStringLiteral("Macro");
}

QString OxBuilderMacroBrick::getDefaultCategory() const
{
    return QStringLiteral("Constructed/");
}

OxShaderString* OxBuilderMacroBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
