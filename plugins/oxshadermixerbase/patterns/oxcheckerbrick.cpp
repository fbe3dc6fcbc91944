#include "oxcheckerbrick.h"

OxCheckerBrick::OxCheckerBrick() = default;

int OxCheckerBrick::type() const
{
    return 0;
}

QString OxCheckerBrick::getPreferredName() const
{
    return QStringLiteral("Checker");
}

QString OxCheckerBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxCheckerBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
