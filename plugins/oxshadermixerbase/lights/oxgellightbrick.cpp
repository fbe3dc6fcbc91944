#include "oxgellightbrick.h"

OxGelLightBrick::OxGelLightBrick() = default;

QString OxGelLightBrick::getPreferredName() const
{
    return QStringLiteral("Gel Light");
}
