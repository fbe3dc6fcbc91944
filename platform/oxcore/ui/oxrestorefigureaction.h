#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Restores the selected figure's pose and morphs to the memorized values, as one undo step.
class OXCORE_EXPORT OxRestoreFigureAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxRestoreFigureAction();
};
