/*
 * Writes a material as a material element around one instance_effect. The effect decides the
 * content: with one, the URL attribute comes first and then the hints and parameters as children;
 * without one, only a placeholder URL is written.
 */
#include "faswmaterial.h"

#include <memory>

#include "fasweffectparameter.h"
#include "fcdentityreference.h"
#include "fcdmaterial.h"
#include "fcdocument.h"

FASWMaterial::FASWMaterial(FASExportDocument& exportDocument, FCDMaterial* material)
    : FASWEntity(exportDocument, material), m_material(material)
{
}

void FASWMaterial::Write()
{
    OpenElement("material");
    WriteEntityStart();
    OpenElement("instance_effect");
    // Without an effect the hints and parameters are skipped too, even if the material holds some.
    if (m_material->GetEffect() != nullptr) {
        AddAttribute("url", m_material->GetEffectReference()->GetUri().ToRelativeString(m_material->GetDocument()->GetFileUrl()));
        for (const FCDMaterial::TechniqueHint& hint : m_material->GetTechniqueHints()) {
            OpenElement("technique_hint");
            AddAttribute("platform", hint.platform);
            AddAttribute("ref", hint.technique);
            CloseElement();
        }
        FCDEffectParameterContainer& parameters = m_material->GetParameters();
        // Parameters follow the hints, in container order.
        for (size_t i = 0; i < parameters.GetCount(); ++i)
            WriteChild(std::make_unique<FASWEffectParameter>(GetExportDocument(), parameters.Get(i)));
    } else {
        AddAttribute("url", "#");
    }
    CloseElement();
    WriteEntityEnd();
    CloseElement();
}
