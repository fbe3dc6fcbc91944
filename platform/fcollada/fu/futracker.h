#pragma once

#include "fcollada_export.h"

class FUTrackable;

// Told when an object it watches is released, so it can forget the pointer.
class FCOLLADA_EXPORT FUTracker {
public:
    virtual ~FUTracker() = default;
    virtual void OnObjectReleased(FUTrackable* object) = 0;
};
