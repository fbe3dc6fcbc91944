#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A force field acting on particles and rigid bodies.
class FCOLLADA_EXPORT FCDForceField : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDForceField)
public:
    explicit FCDForceField(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return FORCE_FIELD; }
};
