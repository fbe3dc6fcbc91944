#pragma once

#include "oxcore_export.h"
#include "oxundostackaction.h"

// "Undo <last step>" in the Edit menu.
class OXCORE_EXPORT OxUndoAction : public OxUndoStackAction {
    Q_OBJECT
public:
    OxUndoAction() : OxUndoStackAction(Undo) {}
};
