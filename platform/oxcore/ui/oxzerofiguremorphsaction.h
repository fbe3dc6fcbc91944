#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Sets the selected figure's morphs to zero (scales to 100%), as one undo step.
class OXCORE_EXPORT OxZeroFigureMorphsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxZeroFigureMorphsAction();
};
