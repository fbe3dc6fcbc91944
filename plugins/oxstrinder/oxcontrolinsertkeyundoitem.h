#pragma once

#include "oxcontrolkeyundoitem.h"

// Undoes the insertion of a control-point key.
class OxControlInsertKeyUndoItem : public OxControlKeyUndoItem {
public:
    using OxControlKeyUndoItem::OxControlKeyUndoItem;
    void undo() override { removeKey(); }
    void redo() override { insertKey(); }
};
