#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Unlocks every property of the selected items, as one undo step.
class OXCORE_EXPORT OxUnlockNodeAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxUnlockNodeAction();
};
