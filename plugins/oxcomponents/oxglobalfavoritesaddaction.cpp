/*
 * Passes Figure and true to the base action, which marks the selection when run.
 */
#include "oxglobalfavoritesaddaction.h"

OxGlobalFavoritesAddAction::OxGlobalFavoritesAddAction()
    : OxFavoritesPropAction(tr("Add Selected Properties to Figure Favorites"),
                            tr("Add selected properties to the Figure Favorites Group."), Figure, true)
{
}
