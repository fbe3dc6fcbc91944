#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Locks the transforms of the selected items against changes, as one undo step.
class OXCORE_EXPORT OxLockTransformsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxLockTransformsAction();
};
