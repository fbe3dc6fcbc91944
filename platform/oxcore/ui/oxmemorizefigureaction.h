#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Memorizes the selected figure's pose and morphs, which restoring puts back.
class OXCORE_EXPORT OxMemorizeFigureAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxMemorizeFigureAction();
};
