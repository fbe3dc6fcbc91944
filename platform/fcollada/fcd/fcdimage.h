#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// An image: a file reference or embedded bytes.
class FCOLLADA_EXPORT FCDImage : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDImage)
public:
    explicit FCDImage(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return IMAGE; }
};
