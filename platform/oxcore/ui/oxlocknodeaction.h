#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Locks every property of the selected items against changes, as one undo step.
class OXCORE_EXPORT OxLockNodeAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxLockNodeAction();
};
