#include "oxdefaultmaterialbrick.h"

OxDefaultMaterialBrick::OxDefaultMaterialBrick() = default;

int OxDefaultMaterialBrick::type() const
{
    return 0;
}

QString OxDefaultMaterialBrick::getPreferredName() const
{
    return QStringLiteral("Oxa Material");
}

QString OxDefaultMaterialBrick::getDefaultCategory() const
{
    return QStringLiteral("Materials/");
}

OxShaderString* OxDefaultMaterialBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
