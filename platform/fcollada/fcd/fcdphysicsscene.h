#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A physics scene.
class FCOLLADA_EXPORT FCDPhysicsScene : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsScene)
public:
    explicit FCDPhysicsScene(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return PHYSICS_SCENE; }
};
