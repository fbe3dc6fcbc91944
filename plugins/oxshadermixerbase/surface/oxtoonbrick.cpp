#include "oxtoonbrick.h"

OxToonBrick::OxToonBrick() = default;

int OxToonBrick::type() const
{
    return 0;
}

QString OxToonBrick::getPreferredName() const
{
    return QStringLiteral("Toon");
}

QString OxToonBrick::getDefaultCategory() const
{
    return QStringLiteral("Toon/");
}

OxShaderString* OxToonBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
