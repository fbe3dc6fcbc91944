/*
 * Keeps an undo or redo action in step with the global undo stack. The stack's signals and init
 * both lead to updateCaption, which refreshes the text and enabled state, while executeAction
 * passes the trigger on to the stack in the direction fixed at construction.
 */
#include "oxundostackaction.h"

#include "oxundostack.h"

OxUndoStackAction::OxUndoStackAction(Direction direction)
    : OxAction(direction == Undo ? tr("Undo") : tr("Redo"),
               direction == Undo ? tr("Undo the last change") : tr("Redo the last change undone")),
      m_direction(direction)
{
    // Without a stack nothing is connected, and the action stays disabled unless a later
    // updateCaption, such as the one from init, finds one.
    if (oxUndoStack) {
        connect(oxUndoStack, &OxUndoStack::undoCaptionChanged, this, &OxUndoStackAction::updateCaption);
        connect(oxUndoStack, &OxUndoStack::redoCaptionChanged, this, &OxUndoStackAction::updateCaption);
        connect(oxUndoStack, &OxUndoStack::stackChanged, this, &OxUndoStackAction::updateCaption);
    }
    updateCaption();
}

QString OxUndoStackAction::getActionGroup() const
{
    return tr("Edit");
}

QString OxUndoStackAction::getDefaultMenuPath() const
{
    return tr("Edit");
}

QString OxUndoStackAction::getDefaultToolBar() const
{
    return tr("Edit");
}

QKeySequence OxUndoStackAction::getDefaultAccel() const
{
    return m_direction == Undo ? QKeySequence(QKeySequence::Undo) : QKeySequence(Qt::CTRL + Qt::Key_Y);
}

void OxUndoStackAction::init()
{
    OxAction::init();
    updateCaption();
}

void OxUndoStackAction::updateCaption()
{
    const bool undo = m_direction == Undo;
    const bool possible = oxUndoStack && (undo ? oxUndoStack->canUndo() : oxUndoStack->canRedo());
    const QString caption = possible ? (undo ? oxUndoStack->getUndoCaption() : oxUndoStack->getRedoCaption()) : QString();
    const QString verb = undo ? tr("Undo") : tr("Redo");
    // An empty caption leaves the bare verb, with no trailing space.
    setText(caption.isEmpty() ? verb : verb + QLatin1Char(' ') + caption);
    // Qualified, so QAction's own setter runs even if a class in between declares another.
    QAction::setEnabled(possible);
}

void OxUndoStackAction::executeAction()
{
    if (!oxUndoStack)
        return;
    if (m_direction == Undo)
        oxUndoStack->undo();
    else
        oxUndoStack->redo();
}
