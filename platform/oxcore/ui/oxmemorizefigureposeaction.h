#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Memorizes the selected figure's pose, which restoring puts back.
class OXCORE_EXPORT OxMemorizeFigurePoseAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxMemorizeFigurePoseAction();
};
