#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Sets the selected figure's pose to zero (scales to 100%), as one undo step.
class OXCORE_EXPORT OxZeroFigurePoseAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxZeroFigurePoseAction();
};
