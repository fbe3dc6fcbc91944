#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Keeps the values of the selected figure (or items) within their limits, as one undo step.
class OXCORE_EXPORT OxLimitsOnAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxLimitsOnAction();
};
