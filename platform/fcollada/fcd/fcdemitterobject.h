#pragma once

#include "fcdobject.h"
#include "fcollada_export.h"

// How a particle system orients the particles it emits.
class FCOLLADA_EXPORT FCDEmitterObject : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEmitterObject)
public:
    // The kit's kind codes.
    enum Type { SPHERE = 1, MATCH_EMITTER = 2 };

    explicit FCDEmitterObject(FCDocument* document) : FCDObject(document) {}

    // A new orientation of the kind; null for another code.
    static FCDEmitterObject* Create(FCDocument* document, int type);

    virtual Type GetOrientationType() const = 0;
};
