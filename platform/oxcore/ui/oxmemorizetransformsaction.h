#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Memorizes the selected items' transforms, which restoring puts back.
class OXCORE_EXPORT OxMemorizeTransformsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxMemorizeTransformsAction();
};
