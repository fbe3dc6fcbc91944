/*
 * Dispatches the parts of a constraint to handlers and notes which were seen, so that the end of
 * the element can report those missing. One handler class serves both attachments, and the side
 * passed to it decides which of the constraint's operations it uses. The constraint's sid stays
 * pushed on the import document while the children are read.
 */
#include "fasrigidconstraint.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasrigidconstraintcommon.h"
#include "fasrigidconstraintreference.h"
#include "fcdphysicsrigidconstraint.h"
#include "fuerror.h"

FASRigidConstraint::FASRigidConstraint(FASImportDocument& importDocument, FCDPhysicsRigidConstraint* constraint)
    : FASEntity(importDocument, constraint), m_constraint(constraint)
{
}

bool FASRigidConstraint::BeginElement(const char* name, const char** attributes)
{
    const bool read = FASEntity::BeginElement(name, attributes);
    if (const char* sid = FindAttribute(attributes, "sid"))
        m_constraint->SetSubId(sid);
    // Pushed with or without a sid attribute, to match the pop in EndElement.
    GetImportDocument().PushSid(m_constraint->GetSubId().c_str());
    return read;
}

bool FASRigidConstraint::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "technique_common") == 0) {
        m_commonSeen = true;
        PushChild(new FASRigidConstraintCommon(document, m_constraint));
    } else if (std::strcmp(name, "ref_attachment") == 0) {
        m_referenceSeen = true;
        PushChild(new FASRigidConstraintReference(document, m_constraint, FASRigidConstraintReference::REFERENCE));
    } else if (std::strcmp(name, "attachment") == 0) {
        m_attachmentSeen = true;
        PushChild(new FASRigidConstraintReference(document, m_constraint, FASRigidConstraintReference::TARGET));
    } else {
        return FASEntity::ChildElement(name, attributes);
    }
    return true;
}

bool FASRigidConstraint::EndElement()
{
    // The three checks are independent, so one element can give three messages: an error for the
    // technique and a warning for each attachment.
    const uint32_t line = GetLineNumber();
    if (!m_commonSeen)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PHYSICS_COMMON_TECHNIQUE, line);
    if (!m_referenceSeen)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_CONSTRAINT_REFERENCE, line);
    if (!m_attachmentSeen)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_CONSTRAINT_TARGET, line);
    GetImportDocument().PopSid();
    return FASEntity::EndElement();
}
