#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A controller: a skin or a morph over a geometry.
class FCOLLADA_EXPORT FCDController : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDController)
public:
    explicit FCDController(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return CONTROLLER; }
};
