#include "oxglossybrick.h"

OxGlossyBrick::OxGlossyBrick() = default;

int OxGlossyBrick::type() const
{
    return 0;
}

QString OxGlossyBrick::getPreferredName() const
{
    return QStringLiteral("Glossy");
}

QString OxGlossyBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxGlossyBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
