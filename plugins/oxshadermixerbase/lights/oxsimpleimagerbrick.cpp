#include "oxsimpleimagerbrick.h"

OxSimpleImagerBrick::OxSimpleImagerBrick() = default;

int OxSimpleImagerBrick::type() const
{
    return 0;
}

QString OxSimpleImagerBrick::getPreferredName() const
{
    return QStringLiteral("Imager");
}

QString OxSimpleImagerBrick::getDefaultCategory() const
{
    return QString();
}

OxShaderString* OxSimpleImagerBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
