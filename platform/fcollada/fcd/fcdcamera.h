#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A camera.
class FCOLLADA_EXPORT FCDCamera : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDCamera)
public:
    explicit FCDCamera(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return CAMERA; }
};
