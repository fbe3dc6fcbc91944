#include "oxcolladalightimport.h"

#include "oxcolladaclassattributereader.h"
#include "oxcolorproperty.h"
#include "oxfloatcolor.h"
#include "oxfloatproperty.h"
#include "oxpointlight.h"
#include "oxspotlight.h"

namespace {

// Light types of the document.
enum ImportedLightType { PointLightType = 2, SpotLightType = 3, DirectionalLightType = 4 };

OxLight* lightOfType(ICioLight* light)
{
    switch (light->GetLightType()) {
    case PointLightType:
        return new OxPointLight;
    case DirectionalLightType:
        return new OxDistantLight;
    case SpotLightType: {
        auto* spot = new OxSpotLight;
        // The export writes half the spread as the fall-off angle.
        spot->getSpreadAngleControl()->setValue(2.0f * light->GetFalloffAngle());
        return spot;
    }
    default:
        // Ambient lights and lights without a type.
        return new OxSpotLight;
    }
}

} // namespace

OxNode* OxColladaLightImport::createLight(ICioLightInstance* instance)
{
    ICioLight* light = instance ? instance->GetLight() : nullptr;
    ICioNode* owner = instance ? instance->GetOwner() : nullptr;
    if (!light || !owner)
        return nullptr;
    float r = 0, g = 0, b = 0;
    light->GetColor(&r, &g, &b);
    OxLight* made =
        qobject_cast<OxLight*>(OxColladaClassAttributeReader::createClassFromExtras(owner->GetCustomSettings(), "OxLight"));
    if (!made)
        made = lightOfType(light);
    // Spot lights are distant lights of the core.
    if (qobject_cast<OxDistantLight*>(made) || qobject_cast<OxPointLight*>(made))
        made->getDiffuseColorControl()->setColorValue(QColor::fromRgba(OxFloatColor(r, g, b, 1.0f).rgba()));
    return made;
}
