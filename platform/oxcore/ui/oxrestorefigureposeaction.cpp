#include "oxrestorefigureposeaction.h"

OxRestoreFigurePoseAction::OxRestoreFigurePoseAction()
    : OxAction(tr("Restore Figure Pose"), tr("Restore the selected figure's pose to its memorized pose"))
{
    setEnabled(false);
}

QString OxRestoreFigurePoseAction::getActionGroup() const
{
    return tr("Restore");
}

QString OxRestoreFigurePoseAction::getDefaultMenuPath() const
{
    return tr("Edit/Restore");
}
