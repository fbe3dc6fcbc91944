#pragma once

#include "oxfavoritespropaction.h"

// Adds the selected properties to the local favourites.
class OxFavoritesAddAction : public OxFavoritesPropAction {
    Q_OBJECT
public:
    OxFavoritesAddAction();
};
