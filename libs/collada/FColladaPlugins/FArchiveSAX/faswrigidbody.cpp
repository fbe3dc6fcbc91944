/*
 * Writes a rigid body element, with its parameters left to FASWRigidBodyCommon inside
 * technique_common. The body's sid stays pushed on the export document while its content is
 * written, and each push needs its matching pop.
 */
#include "faswrigidbody.h"

#include <memory>

#include "fasexportdocument.h"
#include "faswasset.h"
#include "faswrigidbodycommon.h"
#include "fcdphysicsrigidbody.h"

FASWRigidBody::FASWRigidBody(FASExportDocument& exportDocument, FCDPhysicsRigidBody* body)
    : FASWEntity(exportDocument, body), m_body(body)
{
}

void FASWRigidBody::Write()
{
    FASExportDocument& document = GetExportDocument();
    OpenElement("rigid_body");
    if (!m_body->GetName().empty())
        AddAttribute("name", m_body->GetName());
    document.PushSid(m_body->GetDaeId());
    // The entity end pops an id entry; the body has none of its own.
    document.PushId("");
    AddAttribute("sid", m_body->GetDaeId());
    // WriteEntityStart is not called here, so the asset is written by hand.
    if (FCDAsset* asset = m_body->GetAsset())
        WriteChild(std::make_unique<FASWAsset>(asset));
    OpenElement("technique_common");
    WriteChild(std::make_unique<FASWRigidBodyCommon>(document, m_body->GetParameters()));
    CloseElement();
    WriteEntityEnd();
    // Popped only after the entity end, so the sid covers the extra too.
    document.PopSid();
    CloseElement();
}
