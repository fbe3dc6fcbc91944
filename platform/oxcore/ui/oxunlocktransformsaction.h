#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Unlocks the transforms of the selected items, as one undo step.
class OXCORE_EXPORT OxUnlockTransformsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxUnlockTransformsAction();
};
