#include "oxfaceforwardbrick.h"

OxFaceForwardBrick::OxFaceForwardBrick() = default;

int OxFaceForwardBrick::type() const
{
    return 0;
}

QString OxFaceForwardBrick::getPreferredName() const
{
    return QStringLiteral("Face Forward");
}

QString OxFaceForwardBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxFaceForwardBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
