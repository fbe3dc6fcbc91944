#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// An animation: channels and curves of animated values, and child animations.
class FCOLLADA_EXPORT FCDAnimation : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDAnimation)
public:
    explicit FCDAnimation(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return ANIMATION; }
};
