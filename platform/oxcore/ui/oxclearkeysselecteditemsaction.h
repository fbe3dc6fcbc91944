#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Removes the animation keys of every value of the selected items, keeping the current values, as one undo step.
class OXCORE_EXPORT OxClearKeysSelectedItemsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxClearKeysSelectedItemsAction();
};
