#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Memorizes every value of the selected items, which restoring puts back.
class OXCORE_EXPORT OxMemorizeSelectedItemsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxMemorizeSelectedItemsAction();
};
