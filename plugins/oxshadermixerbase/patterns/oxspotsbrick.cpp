#include "oxspotsbrick.h"

OxSpotsBrick::OxSpotsBrick() = default;

int OxSpotsBrick::type() const
{
    return 0;
}

QString OxSpotsBrick::getPreferredName() const
{
    return QStringLiteral("Spots");
}

QString OxSpotsBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxSpotsBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
