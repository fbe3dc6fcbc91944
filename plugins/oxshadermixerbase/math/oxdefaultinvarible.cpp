#include "oxdefaultinvarible.h"

OxDefaultInVarible::OxDefaultInVarible() = default;

int OxDefaultInVarible::type() const
{
    return 0;
}

QString OxDefaultInVarible::getPreferredName() const
{
    return QStringLiteral("Fixed Variable");
}

QString OxDefaultInVarible::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxDefaultInVarible::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
