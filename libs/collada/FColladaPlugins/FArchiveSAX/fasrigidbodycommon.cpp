/*
 * Routes the elements of the technique to handlers that write into the body's parameters, and
 * leaves to PostProcess what depends on the shapes or on the rest of the document. Flags set while
 * the children are read decide which of its steps run. Their order matters: the mass is summed
 * from the shapes first, because the inertia is then computed from that mass.
 */
#include "fasrigidbodycommon.h"

#include <cmath>
#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasmassframe.h"
#include "fasphysicsmaterial.h"
#include "fasphysicsmaterialurl.h"
#include "fasprimitiveanimatable.h"
#include "fasshape.h"
#include "fcdphysicsrigidbodyparameters.h"
#include "fcdphysicsshape.h"
#include "fuerror.h"

FASRigidBodyCommon::FASRigidBodyCommon(FASImportDocument& importDocument, FCDPhysicsRigidBodyParameters& parameters)
    : FASPostProcessed(importDocument), m_parameters(parameters)
{
}

bool FASRigidBodyCommon::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "dynamic") == 0) {
        PushChild(new FASPrimitiveAnimatable<float, 0>(document, m_parameters.GetDynamic()));
    } else if (std::strcmp(name, "mass_frame") == 0) {
        PushChild(new FASMassFrame(document, m_parameters));
    } else if (std::strcmp(name, "shape") == 0) {
        PushChild(new FASShape(document, m_parameters.AddPhysicsShape()));
    } else if (std::strcmp(name, "physics_material") == 0) {
        PushChild(new FASPhysicsMaterial(document, m_parameters.GetMaterialBinding().AddOwnPhysicsMaterial()));
    } else if (std::strcmp(name, "instance_physics_material") == 0) {
        // Just the URL is kept here, and no handler is pushed; PostProcess does the binding.
        m_materialUrl = FindAttributeText(attributes, "url");
    } else if (std::strcmp(name, "mass") == 0) {
        m_parameters.SetDensityMoreAccurate(false);
        m_parameters.SetDensity(0.0f);
        PushChild(new FASPrimitiveAnimatable<float, 0>(document, m_parameters.GetMass()));
    } else if (std::strcmp(name, "density") == 0) {
        // The body's density comes from its shapes; the element's text is not read.
        m_parameters.GetMass().Set(0.0f);
        m_densityGiven = true;
    } else if (std::strcmp(name, "inertia") == 0) {
        m_parameters.SetInertiaAccurate(true);
        // A given inertia stands: without this PostProcess would replace it with the sphere's.
        m_computeInertia = false;
        PushChild(new FASPrimitiveAnimatable<FMVector3, 0>(document, m_parameters.GetInertia()));
    }
    // Names not matched above are passed over without a handler or a message.
    return true;
}

bool FASRigidBodyCommon::PostProcess()
{
    // The URL is bound before the test below, which would otherwise warn about a material named by
    // URL alone.
    FASPhysicsMaterialUrl::Bind(*GetDocument(), m_materialUrl, m_parameters.GetMaterialBinding(), GetLineNumber());
    if (m_parameters.GetMaterialBinding().GetPhysicsMaterial() == nullptr)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::NO_RIGID_BODY_PHYSICS_MATERIAL, GetLineNumber());
    if (m_densityGiven)
        TakeMassFromShapes();
    if (m_computeInertia)
        ComputeInertiaFromShapes();
    return true;
}

void FASRigidBodyCommon::TakeMassFromShapes()
{
    const size_t count = m_parameters.GetPhysicsShapeCount();
    // Without shapes there is nothing to take a mean over: the values read stay.
    if (count == 0)
        return;
    // The sum starts from the mass held. When that is 0, as the density element leaves it, shapes
    // of mass 2 and 3 give the body 5.
    float mass = m_parameters.GetMass().Get();
    float densitySum = 0.0f;
    bool densityMoreAccurate = false;
    for (size_t i = 0; i < count; ++i) {
        const FCDPhysicsShape* shape = m_parameters.GetPhysicsShape(i);
        mass += shape->GetMass();
        m_parameters.GetMass().Set(mass);
        densitySum += shape->GetDensity();
        // One shape with the flag is enough to set it for the body.
        densityMoreAccurate = densityMoreAccurate || shape->IsDensityMoreAccurate();
    }
    // A plain mean, not weighted by size or mass: densities 1 and 3 give 2 even if one shape is
    // far larger.
    m_parameters.SetDensity(densitySum / float(count));
    m_parameters.SetDensityMoreAccurate(densityMoreAccurate);
}

// Treats the body as one solid sphere, whatever the form and place of its shapes. Without shapes
// the volume is 0, and so is the inertia.
void FASRigidBodyCommon::ComputeInertiaFromShapes()
{
    float volume = 0.0f;
    for (size_t i = 0; i < m_parameters.GetPhysicsShapeCount(); ++i)
        volume += m_parameters.GetPhysicsShape(i)->CalculateVolume();
    // The squared radius of a sphere of the shapes' total volume.
    const float radiusSquared = std::pow(volume * 0.75f / 3.1415927f, 2.0f / 3.0f);
    // Two fifths of mass times squared radius, the same about each axis. A volume of 33.51 gives a
    // squared radius of 4, so a mass of 5 gives 0.4 * 5 * 4 = 8.
    const float inertia = 0.4f * m_parameters.GetMass().Get() * radiusSquared;
    m_parameters.GetInertia().Set(FMVector3(inertia, inertia, inertia));
    // Computed, so not accurate; the change is announced both ways.
    m_parameters.SetInertiaAccurate(true);
    m_parameters.SetInertiaAccurate(false);
}
