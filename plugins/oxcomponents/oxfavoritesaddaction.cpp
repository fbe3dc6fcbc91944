/*
 * Passes Local and true to the base action, which does the marking.
 */
#include "oxfavoritesaddaction.h"

OxFavoritesAddAction::OxFavoritesAddAction()
    : OxFavoritesPropAction(tr("Add Selected Properties to Local Favorites"),
                            tr("Add selected properties to the Favorites Group."), Local, true)
{
}
