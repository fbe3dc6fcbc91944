/*
 * Writes a scene light into the document in two steps: a light object with type, attenuation and
 * colour, then an instance of it on the given node. The light's class picks the type, and a spot's
 * cone values come from its spread angle alone. The light import compares files with the same
 * exponent function and point attenuation, so both sides must change together.
 */
#include "oxcolladalightexport.h"

#include "oxcolladatext.h"
#include "oxfloatproperty.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxpointlight.h"
#include "oxspotlight.h"

namespace {

// Light types of the document.
enum DocumentLightType { PointLight = 2, SpotLight = 3, DirectionalLight = 4 };

} // namespace

float OxColladaLightExport::spotFallOffExponent(float spreadAngle)
{
    // A spread of 60 gives half = 30, d = 30 * 0.007945 * 30 + 0.2058 = 7.3563 and an exponent of
    // about 17.4.
    const float half = spreadAngle * 0.5f;
    float d = float(double(half) * double(0.007945f) * double(half) + double(0.2058f));
    if (d == 0.0f)
        d = 0.0001f;
    return float(128.0 / double(d));
}

bool OxColladaLightExport::exportLight(OxLight* light, ICioNode* documentNode)
{
    if (!d.document || !light || !documentNode)
        return false;
    CioSmartPtr<ICioLight> documentLight;
    if (d.document->CreateLight(OxColladaText::name(light->getName()).constData(), documentLight.Slot()) != CIO_OK ||
        !documentLight)
        return false;
    if (auto* spot = qobject_cast<OxSpotLight*>(light)) {
        const float spread = spot->getSpreadAngleControl()->getValue();
        documentLight->SetLightType(SpotLight);
        documentLight->SetConstantAttenuation(1.0f);
        documentLight->SetLinearAttenuation(0.0f);
        documentLight->SetQuadraticAttenuation(0.0f);
        // The document holds half the cone and the import doubles it: a spread of 60 is stored as
        // 30 and read back as 60.
        documentLight->SetFalloffAngle(spread * 0.5f);
        documentLight->SetFalloffExponent(spotFallOffExponent(spread));
    } else if (qobject_cast<OxPointLight*>(light)) {
        documentLight->SetLightType(PointLight);
        documentLight->SetConstantAttenuation(0.0f);
        documentLight->SetLinearAttenuation(0.0f);
        // Matches the constant the light import expects of a point light; a different value here
        // would be counted there as an attenuation not kept.
        documentLight->SetQuadraticAttenuation(0.001f);
    } else {
        documentLight->SetLightType(DirectionalLight);
        documentLight->SetConstantAttenuation(1.0f);
        documentLight->SetLinearAttenuation(0.0f);
        documentLight->SetQuadraticAttenuation(0.0f);
    }
    const QColor colour = light->getDiffuseColor();
    documentLight->SetColor(colour.red() / 255.0f, colour.green() / 255.0f, colour.blue() / 255.0f);
    CioSmartPtr<ICioLightInstance> instance;
    if (documentNode->CreateLightInstance(instance.Slot()) != CIO_OK || !instance)
        return false;
    instance->SetLight(documentLight);
    return true;
}
