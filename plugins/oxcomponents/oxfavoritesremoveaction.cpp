/*
 * Passes Local and false to the base action, which then unmarks the selection.
 */
#include "oxfavoritesremoveaction.h"

OxFavoritesRemoveAction::OxFavoritesRemoveAction()
    : OxFavoritesPropAction(tr("Remove Selected Properties from Local Favorites"),
                            tr("Remove selected properties from the Favorites Group."), Local, false)
{
}
