#pragma once

#include "oxbrickaction.h"

// The brick action "Set RenderTimeScript(%1)..."; what it does to its brick is still to come.
class OxSetRenderTimeAction : public OxBrickAction {
    Q_OBJECT
public:
    OxSetRenderTimeAction();
};
