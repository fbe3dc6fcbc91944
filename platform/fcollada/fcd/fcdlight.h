#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A light.
class FCOLLADA_EXPORT FCDLight : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDLight)
public:
    explicit FCDLight(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return LIGHT; }
};
