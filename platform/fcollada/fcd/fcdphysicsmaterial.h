#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A physics material.
class FCOLLADA_EXPORT FCDPhysicsMaterial : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsMaterial)
public:
    explicit FCDPhysicsMaterial(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return PHYSICS_MATERIAL; }
};
