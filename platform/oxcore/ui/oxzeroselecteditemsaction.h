#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Sets every value of the selected items to zero (scales to 100%), as one undo step.
class OXCORE_EXPORT OxZeroSelectedItemsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxZeroSelectedItemsAction();
};
