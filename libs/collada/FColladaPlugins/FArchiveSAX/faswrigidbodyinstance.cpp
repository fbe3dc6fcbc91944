/*
 * Writes the start tag with its attributes, then technique_common, and ends with WriteInstanceEnd.
 * The body and target attributes are left out when there is no rigid body or node to name. Both
 * velocities go through the animatable writer, the remaining values through FASWRigidBodyCommon.
 */
#include "faswrigidbodyinstance.h"

#include <memory>

#include "faswanimatablevalue.h"
#include "faswdetachedentity.h"
#include "faswrigidbodycommon.h"
#include "fcdphysicsrigidbody.h"
#include "fcdphysicsrigidbodyinstance.h"
#include "fcdscenenode.h"

FASWRigidBodyInstance::FASWRigidBodyInstance(FASExportDocument& exportDocument, FCDPhysicsRigidBodyInstance* instance)
    : FASWEntityInstance(exportDocument, instance), m_instance(instance)
{
}

void FASWRigidBodyInstance::Write()
{
    FASExportDocument& document = GetExportDocument();
    // Lives until Write returns, so it spans both WriteInstanceStart and WriteInstanceEnd; the
    // body is asked from it, not from m_instance.
    const FASWDetachedEntity detached(m_instance);
    WriteInstanceStart();
    if (auto* body = dynamic_cast<FCDPhysicsRigidBody*>(detached.GetEntity()))
        AddAttribute("body", body->GetDaeId());
    if (FCDSceneNode* node = m_instance->GetTargetNode())
        AddAttribute("target", "#" + node->GetDaeId());
    OpenElement("technique_common");
    WriteChild(std::make_unique<FASWAnimatableVector>(document, "angular_velocity", m_instance->GetAngularVelocity()));
    WriteChild(std::make_unique<FASWAnimatableVector>(document, "velocity", m_instance->GetVelocity()));
    WriteChild(std::make_unique<FASWRigidBodyCommon>(document, m_instance->GetParameters()));
    CloseElement();
    WriteInstanceEnd();
}
