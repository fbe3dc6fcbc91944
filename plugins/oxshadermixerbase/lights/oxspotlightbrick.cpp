#include "oxspotlightbrick.h"

OxSpotLightBrick::OxSpotLightBrick() = default;

QString OxSpotLightBrick::getPreferredName() const
{
    return QStringLiteral("Spot Light");
}
