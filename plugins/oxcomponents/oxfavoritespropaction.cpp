/*
 * Looks up the pane on each run, applies one fixed flag to the selection of both lists and then
 * asks for a refresh. Subclasses supply only the texts, the kind of favourite and the flag.
 */
#include "oxfavoritespropaction.h"

#include "oxpropertiespane.h"
#include "oxpropertypanelist.h"

OxFavoritesPropAction::OxFavoritesPropAction(const QString& text, const QString& description, Favorite favorite, bool on)
    : OxAction(text, description), m_favorite(favorite), m_on(on)
{
}

QString OxFavoritesPropAction::getActionGroup() const
{
    return tr("Parameters");
}

void OxFavoritesPropAction::executeAction()
{
    OxPropertiesPane* pane = m_finder.find();
    if (!pane) {
        qWarning("No OxPropertiesPane instance could be found in OxFavoritesPropAction::executeAction()");
        return;
    }
    for (OxPropertyPaneList* list : {pane->getFavoritesList(), pane->getPropertiesList()}) {
        if (m_favorite == Local)
            list->setSelectedFavorite(m_on);
        else
            list->setSelectedGlobalFavorite(m_on);
    }
    // Comes after both lists are marked, so one refresh covers both.
    pane->updateSelection();
}
