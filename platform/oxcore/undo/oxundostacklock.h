#pragma once

#include "oxcore_export.h"

class OxUndoStack;

// While alive, changes are not recorded on the undo stack (loading a scene,
// building objects nobody can undo into). Without an application's undo
// stack there is nothing to lock.
class OXCORE_EXPORT OxUndoStackLock {
public:
    OxUndoStackLock();
    ~OxUndoStackLock();
    OxUndoStackLock(const OxUndoStackLock&) = delete;
    OxUndoStackLock& operator=(const OxUndoStackLock&) = delete;

private:
    OxUndoStack* const m_stack;
};
