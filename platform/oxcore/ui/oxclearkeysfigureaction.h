#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Removes the animation keys of the selected figure's pose and morphs, keeping the current values, as one undo step.
class OXCORE_EXPORT OxClearKeysFigureAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxClearKeysFigureAction();
};
