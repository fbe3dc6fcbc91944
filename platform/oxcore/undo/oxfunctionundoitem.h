#pragma once

#include "oxundoitem.h"

#include <functional>

// An undo record made of two functions, for edits whose state is a plain
// value captured by the functions.
class OXCORE_EXPORT OxFunctionUndoItem : public OxUndoItem {
public:
    OxFunctionUndoItem(std::function<void()> undoFunction, std::function<void()> redoFunction)
        : m_undo(std::move(undoFunction)), m_redo(std::move(redoFunction))
    {
    }
    void undo() override { m_undo(); }
    void redo() override { m_redo(); }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
};
