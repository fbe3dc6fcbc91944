#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Undoes or redoes the last step of the undo stack; its text names the step
// ("Undo Move") and it is disabled when there is none.
class OXCORE_EXPORT OxUndoStackAction : public OxAction {
    Q_OBJECT
public:
    enum Direction { Undo, Redo };
    explicit OxUndoStackAction(Direction direction);

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    QString getDefaultToolBar() const override;
    QKeySequence getDefaultAccel() const override;
    void init() override;
    void executeAction() override;

private Q_SLOTS:
    void updateCaption();

private:
    Direction m_direction;
};
