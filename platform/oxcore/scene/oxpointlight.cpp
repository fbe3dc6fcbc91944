/*
 * Builds a point light by passing its name to OxLight.
 */
#include "oxpointlight.h"

OxPointLight::OxPointLight(const QString& name) : OxLight(name) {}
