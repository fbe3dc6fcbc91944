#include "oxendbrick.h"

OxEndBrick::OxEndBrick() = default;

int OxEndBrick::type() const
{
    return 0;
}

QString OxEndBrick::getPreferredName() const
{
    return QStringLiteral("Dead End");
}

QString OxEndBrick::getDefaultCategory() const
{
    return QStringLiteral("Constructed/Helpers");
}

OxShaderString* OxEndBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
