#pragma once

#include "fcdobject.h"
#include "fcollada_export.h"

// The shape a particle system emits from.
class FCOLLADA_EXPORT FCDPositionObject : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDPositionObject)
public:
    // The kit's kind codes; 3 is not used.
    enum Type { AREA = 0, BOX = 1, SPHERE = 2, MESH = 4 };

    explicit FCDPositionObject(FCDocument* document) : FCDObject(document) {}

    // A new emission shape of the kind; null for another code.
    static FCDPositionObject* Create(FCDocument* document, int type);

    virtual Type GetPositionType() const = 0;
};
