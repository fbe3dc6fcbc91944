#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Unlocks the morphs of the selected items, as one undo step.
class OXCORE_EXPORT OxUnlockMorphsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxUnlockMorphsAction();
};
