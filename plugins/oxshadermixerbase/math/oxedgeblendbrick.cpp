#include "oxedgeblendbrick.h"

OxEdgeBlendBrick::OxEdgeBlendBrick() = default;

int OxEdgeBlendBrick::type() const
{
    return 0;
}

QString OxEdgeBlendBrick::getPreferredName() const
{
    return QStringLiteral("Edge Blend");
}

QString OxEdgeBlendBrick::getDefaultCategory() const
{
    return QStringLiteral("Math");
}

OxShaderString* OxEdgeBlendBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
