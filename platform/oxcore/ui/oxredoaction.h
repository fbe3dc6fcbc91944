#pragma once

#include "oxcore_export.h"
#include "oxundostackaction.h"

// "Redo <last undone step>" in the Edit menu.
class OXCORE_EXPORT OxRedoAction : public OxUndoStackAction {
    Q_OBJECT
public:
    OxRedoAction() : OxUndoStackAction(Redo) {}
};
