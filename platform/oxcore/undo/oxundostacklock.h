#pragma once

#include "oxcore_export.h"

// While alive, changes are not recorded on the undo stack (loading a scene,
// building objects nobody can undo into).
class OXCORE_EXPORT OxUndoStackLock {
public:
    OxUndoStackLock();
    ~OxUndoStackLock();
    OxUndoStackLock(const OxUndoStackLock&) = delete;
    OxUndoStackLock& operator=(const OxUndoStackLock&) = delete;
};
