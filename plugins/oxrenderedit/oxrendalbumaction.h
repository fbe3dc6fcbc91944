#pragma once

#include "oxpaneaction.h"

// Shows and hides the render album pane.
class OxRendAlbumAction : public OxPaneAction {
    Q_OBJECT
public:
    OxRendAlbumAction();
    ~OxRendAlbumAction() override;
};
