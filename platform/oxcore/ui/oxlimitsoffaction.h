#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Lets the values of the selected figure (or items) leave their limits, as one undo step.
class OXCORE_EXPORT OxLimitsOffAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxLimitsOffAction();
};
