/*
 * Resolves the primary selection to its skeleton, both to enable the action and to run it. A
 * subclass supplies only actOn, which is never handed a null figure.
 */
#include "oxfigureaction.h"

#include "oxscene.h"
#include "oxskeleton.h"

OxFigureAction::OxFigureAction(const QString& text, const QString& description) : OxAction(text, description)
{
    setEnabled(false);
}

OxSkeleton* OxFigureAction::selectedFigure()
{
    const OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    return node ? node->getSkeleton() : nullptr;
}

void OxFigureAction::init()
{
    OxAction::init();
    // UniqueConnection keeps a repeated init() from connecting twice.
    if (oxScene)
        connect(oxScene, &OxScene::primarySelectionChanged, this, &OxFigureAction::updateEnabled, Qt::UniqueConnection);
    // A selection made before the connection sent its signal unheard.
    updateEnabled();
}

void OxFigureAction::executeAction()
{
    if (OxSkeleton* figure = selectedFigure())
        actOn(figure);
}

void OxFigureAction::updateEnabled()
{
    setEnabled(selectedFigure() != nullptr);
}
