/*
 * Writes a physics material's three coefficients as text elements inside technique_common, between
 * the shared entity start and end.
 */
#include "faswphysicsmaterial.h"

#include "fcdphysicsmaterial.h"
#include "fustringconversion.h"

FASWPhysicsMaterial::FASWPhysicsMaterial(FASExportDocument& exportDocument, FCDPhysicsMaterial* material)
    : FASWEntity(exportDocument, material), m_material(material)
{
}

void FASWPhysicsMaterial::Write()
{
    OpenElement("physics_material");
    WriteEntityStart();
    OpenElement("technique_common");
    // These three are complete elements, so only technique_common and physics_material remain to
    // be closed.
    OpenElement("dynamic_friction", FUStringConversion::ToString(m_material->GetDynamicFriction()));
    OpenElement("restitution", FUStringConversion::ToString(m_material->GetRestitution()));
    OpenElement("static_friction", FUStringConversion::ToString(m_material->GetStaticFriction()));
    CloseElement();
    WriteEntityEnd();
    CloseElement();
}
