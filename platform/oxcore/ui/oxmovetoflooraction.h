#pragma once

#include "oxcore_export.h"
#include "oxscenescopeaction.h"

// Moves the selected figure, or each selected item, up or down so that its
// lowest point (of everything below it) rests on the floor (y = 0), as one
// undo step. Items whose Y translation is locked stay.
class OXCORE_EXPORT OxMoveToFloorAction : public OxSceneScopeAction {
    Q_OBJECT
public:
    OxMoveToFloorAction();

public Q_SLOTS:
    QString getActionGroup() const override;

protected:
    void actOn(const QList<OxNode*>& nodes) override;
};
