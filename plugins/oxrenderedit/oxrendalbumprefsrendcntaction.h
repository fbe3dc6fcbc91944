#pragma once

#include "oxrendalbumprefsaction.h"

// The most pictures the album keeps.
class OxRendAlbumPrefsRendCntAction : public OxRendAlbumPrefsAction {
    Q_OBJECT
public:
    OxRendAlbumPrefsRendCntAction();
    ~OxRendAlbumPrefsRendCntAction() override;
};
