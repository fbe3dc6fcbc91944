#include "oxvelvetbrick.h"

OxVelvetBrick::OxVelvetBrick() = default;

int OxVelvetBrick::type() const
{
    return 0;
}

QString OxVelvetBrick::getPreferredName() const
{
    return QStringLiteral("Velvet");
}

QString OxVelvetBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxVelvetBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
