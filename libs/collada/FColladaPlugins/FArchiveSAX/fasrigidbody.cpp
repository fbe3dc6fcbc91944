/*
 * Scopes a rigid body's id around its children: the start of the element pushes it on the import
 * document and the end takes it off again. The body's parameters are filled in between by a
 * handler of their own.
 */
#include "fasrigidbody.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasrigidbodycommon.h"
#include "fcdphysicsrigidbody.h"
#include "fuerror.h"

FASRigidBody::FASRigidBody(FASImportDocument& importDocument, FCDPhysicsRigidBody* body)
    : FASEntity(importDocument, body), m_body(body)
{
}

bool FASRigidBody::BeginElement(const char* name, const char** attributes)
{
    const bool read = FASEntity::BeginElement(name, attributes);
    if (const char* sid = FindAttribute(attributes, "sid"))
        m_body->SetDaeId(sid);
    // Pushed even when there is no sid attribute, with the id the body already has, since
    // EndElement pops one in either case.
    GetImportDocument().PushSid(m_body->GetDaeId().c_str());
    return read;
}

bool FASRigidBody::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "technique_common") != 0)
        return FASEntity::ChildElement(name, attributes);
    m_commonSeen = true;
    PushChild(new FASRigidBodyCommon(GetImportDocument(), m_body->GetParameters()));
    return true;
}

bool FASRigidBody::EndElement()
{
    if (!m_commonSeen)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PHYSICS_COMMON_TECHNIQUE, GetLineNumber());
    GetImportDocument().PopSid();
    return FASEntity::EndElement();
}
