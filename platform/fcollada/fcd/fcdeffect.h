#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// An effect: the shading profiles that materials instantiate.
class FCOLLADA_EXPORT FCDEffect : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDEffect)
public:
    explicit FCDEffect(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return EFFECT; }
};
