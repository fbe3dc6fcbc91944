/*
 * Stores the body and target references as text when the element starts and turns them into
 * objects in PostProcess, so either may name something that stands later in the file. The
 * technique's values go to a separate handler, and other children to the base class.
 */
#include "fasrigidbodyinstance.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasphysicsreference.h"
#include "fasrigidbodyinstancecommon.h"
#include "fcdocument.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsrigidbodyinstance.h"
#include "fuerror.h"

FASRigidBodyInstance::FASRigidBodyInstance(FASImportDocument& importDocument, FCDPhysicsRigidBodyInstance* instance)
    : FASEntityInstance(importDocument, instance), m_instance(instance)
{
}

bool FASRigidBodyInstance::BeginElement(const char* name, const char** attributes)
{
    m_body = FindAttributeText(attributes, "body");
    m_target = FindAttributeText(attributes, "target");
    return FASEntityInstance::BeginElement(name, attributes);
}

bool FASRigidBodyInstance::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "technique_common") != 0)
        return FASEntityInstance::ChildElement(name, attributes);
    m_commonSeen = true;
    PushChild(new FASRigidBodyInstanceCommon(GetImportDocument(), m_instance));
    return true;
}

bool FASRigidBodyInstance::EndElement()
{
    // The missing technique is reported, but the element still ends through the base class.
    if (!m_commonSeen)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_TECHNIQUE, GetLineNumber());
    return FASEntityInstance::EndElement();
}

bool FASRigidBodyInstance::PostProcess()
{
    // The body's sid is searched in this model, so without one the step ends here, before the
    // target node is looked up and before the base class has its turn.
    FCDPhysicsModel* model = FASPhysicsReference::ModelOf(m_instance->GetModelInstance());
    if (model == nullptr)
        return false;
    // Binding the body copies its values over those the instance read.
    if (FCDPhysicsRigidBody* body = model->FindRigidBodyFromSid(FASPhysicsReference::IdOf(m_body)))
        m_instance->SetRigidBody(body);
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_INSTANCE_TARGET, GetLineNumber());
    // The node is searched in the whole document and independently of the body: a body not found
    // costs a warning, and the target is still set.
    if (FCDSceneNode* node = GetDocument()->FindSceneNode(FASPhysicsReference::IdOf(m_target)))
        m_instance->SetTargetNode(node);
    else
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_URI_TARGET, GetLineNumber());
    return FASEntityInstance::PostProcess();
}
