/*
 * Declares the action for the selection tool, which supplies its own default shortcut.
 */
#pragma once

#include "oxcore_export.h"
#include "oxviewtoolaction.h"

// Chooses the selection tool.
class OXCORE_EXPORT OxPickToolAction : public OxViewToolAction {
    Q_OBJECT
public:
    OxPickToolAction();

public Q_SLOTS:
    QKeySequence getDefaultAccel() const override;
};
