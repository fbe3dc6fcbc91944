#include "oxclampbrick.h"

OxClampBrick::OxClampBrick() = default;

int OxClampBrick::type() const
{
    return 0;
}

QString OxClampBrick::getPreferredName() const
{
    return QStringLiteral("Clamp And Step");
}

QString OxClampBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxClampBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
