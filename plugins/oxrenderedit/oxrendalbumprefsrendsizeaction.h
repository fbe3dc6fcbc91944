#pragma once

#include "oxrendalbumprefsaction.h"

// The largest render the album captures.
class OxRendAlbumPrefsRendSizeAction : public OxRendAlbumPrefsAction {
    Q_OBJECT
public:
    OxRendAlbumPrefsRendSizeAction();
    ~OxRendAlbumPrefsRendSizeAction() override;
};
