#pragma once

#include "oxcore_export.h"

// One revertible change. The stack calls undo() and redo() alternately,
// starting with undo(), on the GUI thread.
class OXCORE_EXPORT OxUndoItem {
public:
    virtual ~OxUndoItem() = default;
    virtual void undo() = 0;
    virtual void redo() = 0;
    // The bytes the item accounts for in the history.
    virtual int size() const { return 0; }
};
