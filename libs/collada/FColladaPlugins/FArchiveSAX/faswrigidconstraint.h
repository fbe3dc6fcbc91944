#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"
#include "fcdphysicsrigidconstraint.h"

// Writes a rigid constraint: its sid (made from its id when it has none),
// its two attachments with their transforms, and its common technique with
// limits and springs. It has no id attribute of its own.
class OXACOLLADA_EXPORT FASWRigidConstraint : public FASWEntity {
public:
    FASWRigidConstraint(FASExportDocument& exportDocument, FCDPhysicsRigidConstraint* constraint);

    void Write() override;

private:
    void WriteAttachment(const char* element, const FCDPhysicsRigidConstraint::Attachment& attachment);
    void WriteLimit(const char* element, const FMVector3& min, const FMVector3& max);
    void WriteSpring(const char* element, const FCDPhysicsRigidConstraint::Spring& spring);

    FCDPhysicsRigidConstraint* m_constraint;
};
