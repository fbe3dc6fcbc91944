#include "oxrestorefigureposeaction.h"

#include "oxskeleton.h"

OxRestoreFigurePoseAction::OxRestoreFigurePoseAction()
    : OxFigureAction(tr("Restore Figure Pose"), tr("Restore the selected figure's pose to its memorized pose"))
{
}

QString OxRestoreFigurePoseAction::getActionGroup() const
{
    return tr("Restore");
}

QString OxRestoreFigurePoseAction::getDefaultMenuPath() const
{
    return tr("Edit/Restore");
}

void OxRestoreFigurePoseAction::actOn(OxSkeleton* figure)
{
    figure->restoreMemorized(true, text());
}
