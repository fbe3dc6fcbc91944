#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDPhysicsRigidConstraint;

// Reads a rigid constraint of a physics model: its sid, its two attachments
// and its common technique, which it must have. A missing attachment is
// reported and the constraint kept.
class OXACOLLADA_EXPORT FASRigidConstraint : public FASEntity {
public:
    FASRigidConstraint(FASImportDocument& importDocument, FCDPhysicsRigidConstraint* constraint);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDPhysicsRigidConstraint* m_constraint;
    bool m_commonSeen = false;
    bool m_referenceSeen = false;
    bool m_attachmentSeen = false;
};
