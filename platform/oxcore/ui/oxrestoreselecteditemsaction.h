#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Restores every value of the selected items to the memorized values, as one undo step.
class OXCORE_EXPORT OxRestoreSelectedItemsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxRestoreSelectedItemsAction();
};
