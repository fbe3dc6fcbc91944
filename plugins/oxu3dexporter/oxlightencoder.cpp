/*
 * Writes a light in two parts under one unique name: a node that places it, and a resource with
 * its colour, type and strength. The node goes to the file first, then the finished resource.
 */
#include "oxlightencoder.h"

#include "oxfloatproperty.h"
#include "oxlight.h"
#include "oxspotlight.h"
#include "oxu3doutfile.h"
#include "u3dlight.h"
#include "u3dlightnode.h"

OxLightEncoder::OxLightEncoder(OxLight* light) : OxNodeEncoder(light), m_light(light) {}

unsigned OxLightEncoder::encode(OxU3DOutFile& file)
{
    const QByteArray name = file.uniqueName(m_light->getName().toUtf8());
    addNodeChain(file, name, std::make_unique<U3DLightNode>(name, name), zUpTransform(*m_light));

    auto resource = std::make_unique<U3DLight>(name);
    resource->enabled = m_light->isOn();
    const QColor colour = m_light->getDiffuseColor();
    // Channels from 0 to 255 become fractions from 0 to 1, so 51 is written as 0.2.
    resource->colour[0] = float(colour.red()) / 255.0f;
    resource->colour[1] = float(colour.green()) / 255.0f;
    resource->colour[2] = float(colour.blue()) / 255.0f;
    const std::pair<const char*, U3DLight::LightType> kinds[] = {
        {"OxSpotLight", U3DLight::Spot}, {"OxPointLight", U3DLight::Point}, {"OxDistantLight", U3DLight::Directional}};
    // The first matching class ends the search. A light that matches none keeps the type,
    // attenuation and intensity the resource was constructed with; its colour and on state are
    // already set.
    for (const auto& [className, type] : kinds) {
        if (!m_light->inherits(className))
            continue;
        resource->lightType = type;
        resource->attenuation[1] = resource->attenuation[2] = 0.0f;
        resource->intensity = m_light->getIntensity();
        // The cast relies on the inherits() test above, as Spot is paired only with OxSpotLight.
        if (type == U3DLight::Spot)
            resource->spotAngle = static_cast<OxSpotLight*>(m_light)->getSpreadAngleControl()->getValue();
        break;
    }
    file.addDeclaration(std::move(resource));
    return 0;
}
