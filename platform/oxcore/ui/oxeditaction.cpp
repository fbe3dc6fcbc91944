/*
 * Supplies the "Edit" group and menu path, so a subclass needs to provide only its behaviour.
 */
#include "oxeditaction.h"

OxEditAction::OxEditAction(const QString& text, const QString& description, QObject* parent) : OxAction(text, description, parent)
{
}

QString OxEditAction::getActionGroup() const
{
    return tr("Edit");
}

QString OxEditAction::getDefaultMenuPath() const
{
    return tr("Edit");
}
