#pragma once

#include "oxcore_export.h"

#include <QString>

// Opens a group of changes on the undo stack. accept() makes the changes one
// undo step (when this is the outermost hold), cancel() reverts them, drop()
// keeps them without an undo step. A hold destroyed while still open behaves
// as drop(). Nested holds hand their changes to the enclosing one.
class OXCORE_EXPORT OxUndoStackHold {
public:
    OxUndoStackHold();
    ~OxUndoStackHold();
    OxUndoStackHold(const OxUndoStackHold&) = delete;
    OxUndoStackHold& operator=(const OxUndoStackHold&) = delete;

    void accept(const QString& caption);
    void cancel();
    void drop();
    bool isOpen() const { return m_open; }

private:
    int m_start;
    bool m_open = true;
};
