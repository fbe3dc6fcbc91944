#pragma once

#include "oxfavoritespropaction.h"

// Removes the selected properties from the figure favourites.
class OxGlobalFavoritesRemoveAction : public OxFavoritesPropAction {
    Q_OBJECT
public:
    OxGlobalFavoritesRemoveAction();
};
