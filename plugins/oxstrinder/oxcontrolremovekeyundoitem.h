#pragma once

#include "oxcontrolkeyundoitem.h"

// Undoes the removal of a control-point key.
class OxControlRemoveKeyUndoItem : public OxControlKeyUndoItem {
public:
    using OxControlKeyUndoItem::OxControlKeyUndoItem;
    void undo() override { insertKey(); }
    void redo() override { removeKey(); }
};
