#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A physics model: rigid bodies and constraints.
class FCOLLADA_EXPORT FCDPhysicsModel : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsModel)
public:
    explicit FCDPhysicsModel(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return PHYSICS_MODEL; }
};
