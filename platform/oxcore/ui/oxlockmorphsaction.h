#pragma once

#include "oxcore_export.h"
#include "oxnodevaluesaction.h"

// Locks the morphs of the selected items against changes, as one undo step.
class OXCORE_EXPORT OxLockMorphsAction : public OxNodeValuesAction {
    Q_OBJECT
public:
    OxLockMorphsAction();
};
