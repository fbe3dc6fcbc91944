/*
 * Writes the content of a rigid body's common technique into the element its parent has opened:
 * motion values, mass frame, inertia, material, then the shapes. The body and each of its shapes
 * may bind a material, and both go through WriteMaterial.
 */
#include "faswrigidbodycommon.h"

#include <memory>

#include "faswanalytical.h"
#include "faswanimatablevalue.h"
#include "faswentityinstance.h"
#include "faswgeometryinstance.h"
#include "faswphysicsmaterial.h"
#include "faswtransform.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsrigidbodyparameters.h"
#include "fcdphysicsshape.h"
#include "fustringconversion.h"

void FASWRigidBodyCommon::Write()
{
    FASExportDocument& document = GetExportDocument();
    WriteChild(std::make_unique<FASWAnimatableFloat>(document, "dynamic", m_parameters.GetDynamic()));
    WriteChild(std::make_unique<FASWAnimatableFloat>(document, "mass", m_parameters.GetMass()));
    OpenElement("mass_frame");
    WriteChild(std::make_unique<FASWAnimatableVector>(document, "translate", m_parameters.GetMassFrameTranslate()));
    FCDParameterAnimatableAngleAxis& orientation = m_parameters.GetMassFrameOrientation();
    OpenElement("rotate");
    // Registered while the rotate element is open, under that element's name, because no
    // animatable child writer handles this value.
    document.RegisterAnimated(&orientation, "rotate");
    const FMAngleAxis& angleAxis = orientation.Get();
    // COLLADA puts the axis before the angle: a turn of 90 about Z gives the numbers 0, 0, 1, 90.
    AddText(FUStringConversion::ToString(FMVector4(angleAxis.axis.x, angleAxis.axis.y, angleAxis.axis.z, angleAxis.angle)));
    CloseElement();
    CloseElement();
    // Left out unless the parameters mark the inertia as accurate.
    if (m_parameters.IsInertiaAccurate())
        WriteChild(std::make_unique<FASWAnimatableVector>(document, "inertia", m_parameters.GetInertia()));
    WriteMaterial(m_parameters.GetMaterialBinding());
    for (size_t i = 0; i < m_parameters.GetPhysicsShapeCount(); ++i)
        WriteShape(*m_parameters.GetPhysicsShape(i));
}

void FASWRigidBodyCommon::WriteMaterial(const FCDPhysicsMaterialBinding& binding)
{
    FCDPhysicsMaterial* material = binding.GetPhysicsMaterial();
    // A body or shape without a material writes nothing for it.
    if (material == nullptr)
        return;
    // An owned material is written in full on the spot. One from elsewhere is only referred to,
    // through its instance if the binding has one, or else by a bare URL built from its id.
    if (binding.OwnsPhysicsMaterial()) {
        WriteChild(std::make_unique<FASWPhysicsMaterial>(GetExportDocument(), material));
    } else if (FCDEntityInstance* instance = binding.GetInstanceMaterial()) {
        WriteChild(std::make_unique<FASWEntityInstance>(GetExportDocument(), instance));
    } else {
        OpenElement("instance_physics_material");
        AddAttribute("url", "#" + material->GetDaeId());
        CloseElement();
    }
}

void FASWRigidBodyCommon::WriteShape(const FCDPhysicsShape& shape)
{
    OpenElement("shape");
    OpenElement("hollow", FUStringConversion::ToString(uint32_t(shape.IsHollow() ? 1 : 0)));
    // Mass gives way when density is the more accurate: mass 2 and density 0.5 then write only the
    // density, otherwise both. Zero counts as not set for either.
    if (shape.GetMass() != 0.0f && !shape.IsDensityMoreAccurate())
        OpenElement("mass", FUStringConversion::ToString(shape.GetMass()));
    if (shape.GetDensity() != 0.0f)
        OpenElement("density", FUStringConversion::ToString(shape.GetDensity()));
    WriteMaterial(shape.GetMaterialBinding());
    // A geometry instance takes precedence over an analytical shape; with neither, the shape has
    // no geometry element.
    if (FCDGeometryInstance* instance = shape.GetGeometryInstance())
        WriteChild(std::make_unique<FASWGeometryInstance>(GetExportDocument(), instance));
    else if (const FCDGeometryAnalytical* analytical = shape.GetAnalyticalGeometry())
        WriteChild(std::make_unique<FASWAnalytical>(GetExportDocument(), analytical));
    // Kept in stored order, since transforms do not commute.
    for (size_t i = 0; i < shape.GetTransformCount(); ++i)
        WriteChild(std::make_unique<FASWTransform>(GetExportDocument(), shape.GetTransform(i)));
    CloseElement();
}
