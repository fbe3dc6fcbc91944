#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Restores the selected items' transforms to the memorized values, as one undo step.
class OXCORE_EXPORT OxRestoreTransformsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxRestoreTransformsAction();
};
