#include "oxrefractreflectbrick.h"

OxRefractReflectBrick::OxRefractReflectBrick() = default;

int OxRefractReflectBrick::type() const
{
    return 0;
}

QString OxRefractReflectBrick::getPreferredName() const
{
    return QStringLiteral("Reflect And Refract");
}

QString OxRefractReflectBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxRefractReflectBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
