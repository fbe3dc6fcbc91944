/*
 * Passes Figure and false to the base action, which unmarks the selection when run.
 */
#include "oxglobalfavoritesremoveaction.h"

OxGlobalFavoritesRemoveAction::OxGlobalFavoritesRemoveAction()
    : OxFavoritesPropAction(tr("Remove Selected Properties from Figure Favorites"),
                            tr("Remove selected properties from the Figure Favorites Group."), Figure, false)
{
}
