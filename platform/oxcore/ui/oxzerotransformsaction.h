#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Sets the selected items' transforms to zero (scales to 100%), as one undo step.
class OXCORE_EXPORT OxZeroTransformsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxZeroTransformsAction();
};
