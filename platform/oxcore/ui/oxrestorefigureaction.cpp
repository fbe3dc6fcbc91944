#include "oxrestorefigureaction.h"

OxRestoreFigureAction::OxRestoreFigureAction()
    : OxAction(tr("Restore Figure"), tr("Restore the selected figure to its memorized state"))
{
    setEnabled(false);
}

QString OxRestoreFigureAction::getActionGroup() const
{
    return tr("Restore");
}

QString OxRestoreFigureAction::getDefaultMenuPath() const
{
    return tr("Edit/Restore");
}
