#include "oxdistantlight.h"

OxDistantLight::OxDistantLight(const QString& name) : OxLight(name) {}
