/*
 * Adds two velocities to what a rigid body's technique reads. Child handlers collect them in
 * members, which are passed to the instance at the end of the element; other elements go on to the
 * base class.
 */
#include "fasrigidbodyinstancecommon.h"

#include <cstring>

#include "fasprimitivedirect.h"
#include "fcdphysicsrigidbodyinstance.h"

FASRigidBodyInstanceCommon::FASRigidBodyInstanceCommon(FASImportDocument& importDocument, FCDPhysicsRigidBodyInstance* instance)
    : FASRigidBodyCommon(importDocument, instance->GetParameters()), m_instance(instance)
{
}

bool FASRigidBodyInstanceCommon::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "velocity") == 0)
        PushChild(new FASPrimitiveDirect<FMVector3>(GetImportDocument(), m_velocity));
    else if (std::strcmp(name, "angular_velocity") == 0)
        PushChild(new FASPrimitiveDirect<FMVector3>(GetImportDocument(), m_angularVelocity));
    else
        return FASRigidBodyCommon::ChildElement(name, attributes);
    return true;
}

bool FASRigidBodyInstanceCommon::EndElement()
{
    // Set whether or not the file gave them, so values the instance held before are replaced.
    m_instance->GetVelocity().Set(m_velocity);
    m_instance->GetAngularVelocity().Set(m_angularVelocity);
    return FASRigidBodyCommon::EndElement();
}
