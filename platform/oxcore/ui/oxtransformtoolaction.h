#pragma once

#include "oxcore_export.h"
#include "oxviewtoolaction.h"

// Chooses the transform tool, which moves and rotates the selected node or bone.
class OXCORE_EXPORT OxTransformToolAction : public OxViewToolAction {
    Q_OBJECT
public:
    OxTransformToolAction();

public Q_SLOTS:
    QKeySequence getDefaultAccel() const override;
};
