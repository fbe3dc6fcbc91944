/*
 * Writes one constraint from top to bottom: attributes first, then the asset, the two attachments,
 * the common technique and the entity's end. Sid and id scopes are pushed on the export document
 * before any content and have to be popped in balance. The three helpers each write one complete
 * element, so Write only arranges them in the order COLLADA expects.
 */
#include "faswrigidconstraint.h"

#include <memory>

#include "fasexportdocument.h"
#include "faswanimatablevalue.h"
#include "faswasset.h"
#include "faswtransform.h"
#include "fcdphysicsrigidbody.h"
#include "fcdscenenode.h"
#include "fustringconversion.h"

FASWRigidConstraint::FASWRigidConstraint(FASExportDocument& exportDocument, FCDPhysicsRigidConstraint* constraint)
    : FASWEntity(exportDocument, constraint), m_constraint(constraint)
{
}

void FASWRigidConstraint::Write()
{
    FASExportDocument& document = GetExportDocument();
    OpenElement("rigid_constraint");
    if (!m_constraint->GetName().empty())
        AddAttribute("name", m_constraint->GetName());
    // Instances name the constraint by its sid, so it must have one.
    if (m_constraint->GetSubId().empty())
        m_constraint->SetSubId(m_constraint->GetDaeId());
    // The sid stays pushed until WriteEntityEnd is done, so all content of the constraint is
    // written within its scope. An early return between here and PopSid would leave the scope open
    // for whatever is written next.
    document.PushSid(m_constraint->GetSubId());
    // The entity end pops an id entry; the constraint has none of its own.
    document.PushId("");
    AddAttribute("sid", m_constraint->GetSubId());
    if (FCDAsset* asset = m_constraint->GetAsset())
        WriteChild(std::make_unique<FASWAsset>(asset));
    WriteAttachment("ref_attachment", m_constraint->GetReferenceAttachment());
    WriteAttachment("attachment", m_constraint->GetTargetAttachment());
    OpenElement("technique_common");
    WriteChild(std::make_unique<FASWAnimatableFloat>(document, "enabled", m_constraint->GetEnabled()));
    WriteChild(std::make_unique<FASWAnimatableFloat>(document, "interpenetrate", m_constraint->GetInterpenetrate()));
    OpenElement("limits");
    // Limits and springs are formatted as plain numbers; only enabled and interpenetrate above go
    // through the animatable writer.
    WriteLimit("swing_cone_and_twist", m_constraint->GetLimitsSCTMin(), m_constraint->GetLimitsSCTMax());
    WriteLimit("linear", m_constraint->GetLimitsLinearMin(), m_constraint->GetLimitsLinearMax());
    CloseElement();
    OpenElement("spring");
    WriteSpring("angular", m_constraint->GetSpringAngular());
    WriteSpring("linear", m_constraint->GetSpringLinear());
    CloseElement();
    CloseElement();
    WriteEntityEnd();
    document.PopSid();
    CloseElement();
}

// A rigid body takes precedence over a node when both are set, and either one goes into the same
// rigid_body attribute. With neither, the attribute is still written, but empty. It must come
// before the transforms, since an attribute can only be added while the start tag is open.
void FASWRigidConstraint::WriteAttachment(const char* element, const FCDPhysicsRigidConstraint::Attachment& attachment)
{
    OpenElement(element);
    if (attachment.rigidBody != nullptr)
        AddAttribute("rigid_body", attachment.rigidBody->GetDaeId());
    else if (attachment.node != nullptr)
        AddAttribute("rigid_body", attachment.node->GetDaeId());
    else
        AddAttribute("rigid_body", "");
    for (FCDTransform* transform : attachment.transforms)
        WriteChild(std::make_unique<FASWTransform>(GetExportDocument(), transform));
    CloseElement();
}

void FASWRigidConstraint::WriteLimit(const char* element, const FMVector3& min, const FMVector3& max)
{
    OpenElement(element);
    // OpenElement with a text writes the whole element, so the single CloseElement below belongs
    // to the outer one.
    OpenElement("min", FUStringConversion::ToString(min));
    OpenElement("max", FUStringConversion::ToString(max));
    CloseElement();
}

void FASWRigidConstraint::WriteSpring(const char* element, const FCDPhysicsRigidConstraint::Spring& spring)
{
    OpenElement(element);
    OpenElement("stiffness", FUStringConversion::ToString(spring.stiffness));
    OpenElement("damping", FUStringConversion::ToString(spring.damping));
    OpenElement("target_value", FUStringConversion::ToString(spring.targetValue));
    CloseElement();
}
