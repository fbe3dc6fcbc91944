#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// An animation clip: a time span over animation instances.
class FCOLLADA_EXPORT FCDAnimationClip : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDAnimationClip)
public:
    explicit FCDAnimationClip(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return ANIMATION_CLIP; }
};
