#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Memorizes the selected figure's morphs, which restoring puts back.
class OXCORE_EXPORT OxMemorizeFigureMorphsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxMemorizeFigureMorphsAction();
};
