#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A particle emitter.
class FCOLLADA_EXPORT FCDEmitter : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDEmitter)
public:
    explicit FCDEmitter(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return EMITTER; }
};
