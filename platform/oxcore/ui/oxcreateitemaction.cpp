/*
 * Gives item-creating actions a shared group and menu, and uses the action's plain text as the
 * undo caption.
 */
#include "oxcreateitemaction.h"

OxCreateItemAction::OxCreateItemAction(const QString& text, const QString& description, QObject* parent)
    : OxAction(text, description, parent)
{
}

QString OxCreateItemAction::getActionGroup() const
{
    return tr("Create");
}

QString OxCreateItemAction::getDefaultMenuPath() const
{
    return tr("Create");
}

QString OxCreateItemAction::getUndoCaption() const
{
    return getPlainText();
}
