#include "oxcolladalightimport.h"

#include "oxcolladaclassattributereader.h"
#include "oxcolladaimportdata.h"
#include "oxcolladalightexport.h"
#include "oxcolorproperty.h"
#include "oxfloatcolor.h"
#include "oxfloatproperty.h"
#include "oxpointlight.h"
#include "oxspotlight.h"

#include <cmath>

namespace {

// Light types of the document.
enum ImportedLightType { AmbientLightType = 1, PointLightType = 2, SpotLightType = 3, DirectionalLightType = 4 };

// The quadratic attenuation this program writes for point lights; its lights keep none of their own.
constexpr float kPointQuadraticAttenuation = 0.001f;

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
        // Lights without a type.
        return new OxSpotLight;
    }
}

bool differs(float value, float kept)
{
    return std::abs(value - kept) > 1e-4f * std::max(1.0f, std::abs(kept));
}

// Whether the file's quadratic attenuation is one the light stands for: none, or this program's own for a
// point light. The document reads a factor below 1 as its reciprocal, 0 as infinity; a light type without the
// factor leaves it 0.
bool keepsQuadraticAttenuation(float read, bool point)
{
    return read == 0.0f || std::isinf(read) ||
           (point && (!differs(read, 1.0f / kPointQuadraticAttenuation) || !differs(read, kPointQuadraticAttenuation)));
}

// Counts what of the document light `made` cannot hold.
void noteLeftOut(ICioLight* light, const OxLight* made, OxColladaImportData& d)
{
    if (!keepsQuadraticAttenuation(light->GetQuadraticAttenuation(), qobject_cast<const OxPointLight*>(made)))
        ++d.unkeptAttenuations;
    // A spot's exponent follows from its cone, whose half the file gives.
    if (qobject_cast<const OxSpotLight*>(made) && light->GetLightType() == SpotLightType &&
        differs(light->GetFalloffExponent(), OxColladaLightExport::spotFallOffExponent(2.0f * light->GetFalloffAngle())))
        ++d.unkeptSpotExponents;
}

} // namespace

OxNode* OxColladaLightImport::createLight(ICioLightInstance* instance, OxColladaImportData& d)
{
    ICioLight* light = instance ? instance->GetLight() : nullptr;
    ICioNode* owner = instance ? instance->GetOwner() : nullptr;
    if (!light || !owner)
        return nullptr;
    float r = 0, g = 0, b = 0;
    light->GetColor(&r, &g, &b);
    OxLight* made =
        qobject_cast<OxLight*>(OxColladaClassAttributeReader::createClassFromExtras(owner->GetCustomSettings(), "OxLight"));
    if (!made && light->GetLightType() == AmbientLightType) {
        // The scene has no ambient colour to take it.
        ++d.ambientLights;
        return nullptr;
    }
    if (!made)
        made = lightOfType(light);
    // Spot lights are distant lights of the core.
    if (qobject_cast<OxDistantLight*>(made) || qobject_cast<OxPointLight*>(made))
        made->getDiffuseColorControl()->setColorValue(QColor::fromRgba(OxFloatColor(r, g, b, 1.0f).rgba()));
    noteLeftOut(light, made, d);
    return made;
}
