#pragma once

#include "oxfavoritespropaction.h"

// Adds the selected properties to the figure favourites.
class OxGlobalFavoritesAddAction : public OxFavoritesPropAction {
    Q_OBJECT
public:
    OxGlobalFavoritesAddAction();
};
