#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Restores the selected figure's morphs to the memorized values, as one undo step.
class OXCORE_EXPORT OxRestoreFigureMorphsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxRestoreFigureMorphsAction();
};
