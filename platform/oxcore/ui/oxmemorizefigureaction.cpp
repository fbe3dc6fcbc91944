#include "oxmemorizefigureaction.h"

#include "oxskeleton.h"

OxMemorizeFigureAction::OxMemorizeFigureAction()
    : OxFigureAction(tr("Memorize Figure"), tr("Memorize the selected figure's pose and morphs"))
{
}

QString OxMemorizeFigureAction::getActionGroup() const
{
    return tr("Memorize");
}

QString OxMemorizeFigureAction::getDefaultMenuPath() const
{
    return tr("Edit/Memorize");
}

void OxMemorizeFigureAction::actOn(OxSkeleton* figure)
{
    figure->memorize();
}
