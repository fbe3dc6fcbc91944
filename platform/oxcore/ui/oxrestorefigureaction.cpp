#include "oxrestorefigureaction.h"

#include "oxskeleton.h"

OxRestoreFigureAction::OxRestoreFigureAction()
    : OxFigureAction(tr("Restore Figure"), tr("Restore the selected figure to its memorized state"))
{
}

QString OxRestoreFigureAction::getActionGroup() const
{
    return tr("Restore");
}

QString OxRestoreFigureAction::getDefaultMenuPath() const
{
    return tr("Edit/Restore");
}

void OxRestoreFigureAction::actOn(OxSkeleton* figure)
{
    figure->restoreMemorized(false, text());
}
