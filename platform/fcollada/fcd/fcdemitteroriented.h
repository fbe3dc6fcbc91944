/*
 * Represents the orientation that follows the emitter; it adds no data to its base, just the kind
 * code 2.
 */
#pragma once

#include "fcdemitterobject.h"
#include "fcollada_export.h"

// Particles oriented as the emitter is.
class FCOLLADA_EXPORT FCDEmitterOriented : public FCDEmitterObject {
    FU_DECLARE_OBJECT_TYPE(FCDEmitterOriented)
public:
    explicit FCDEmitterOriented(FCDocument* document);

    Type GetOrientationType() const override { return MATCH_EMITTER; }
};
