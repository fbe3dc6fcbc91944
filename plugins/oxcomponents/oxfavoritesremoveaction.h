#pragma once

#include "oxfavoritespropaction.h"

// Removes the selected properties from the local favourites.
class OxFavoritesRemoveAction : public OxFavoritesPropAction {
    Q_OBJECT
public:
    OxFavoritesRemoveAction();
};
