#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Removes the animation keys of the selected items' transforms, keeping the current values, as one undo step.
class OXCORE_EXPORT OxClearKeysTransformsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxClearKeysTransformsAction();
};
