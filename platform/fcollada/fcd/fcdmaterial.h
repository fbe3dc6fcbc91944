#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A material: an effect with parameter values.
class FCOLLADA_EXPORT FCDMaterial : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDMaterial)
public:
    explicit FCDMaterial(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return MATERIAL; }
};
