#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Restores the selected figure's pose to the memorized values, as one undo step.
class OXCORE_EXPORT OxRestoreFigurePoseAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxRestoreFigurePoseAction();
};
