#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDExtra;
class FCDForceTyped;

// A force field acting on particles and rigid bodies: at most one force, and
// an information extra that keeps techniques of other profiles.
class FCOLLADA_EXPORT FCDForceField : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDForceField)
public:
    explicit FCDForceField(FCDocument* document);
    ~FCDForceField() override;

    Type GetType() const override { return FORCE_FIELD; }

    // Null when none.
    FCDForceTyped* GetForce() const { return m_force.at(0); }
    // A new force of the kind in place of any other; null for an unknown kind.
    FCDForceTyped* CreateForce(int type);

    FCDExtra* GetInformation() const { return m_information; }

private:
    FUObjectContainer<FCDForceTyped> m_force;
    FCDExtra* m_information;
};
