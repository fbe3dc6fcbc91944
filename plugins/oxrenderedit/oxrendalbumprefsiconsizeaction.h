/*
 * Adds only a constructor and destructor; running the dialog is left to OxRendAlbumPrefsAction.
 */
#pragma once

#include "oxrendalbumprefsaction.h"

// The album's thumbnail size.
class OxRendAlbumPrefsIconSizeAction : public OxRendAlbumPrefsAction {
    Q_OBJECT
public:
    OxRendAlbumPrefsIconSizeAction();
    ~OxRendAlbumPrefsIconSizeAction() override;
};
