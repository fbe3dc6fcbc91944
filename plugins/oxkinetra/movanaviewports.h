#pragma once

class Ox3DViewport;
class OxViewportMgr;

// The viewports the physics posing tool and its pane work with; null
// without a main window.
namespace MovanaViewports {
OxViewportMgr* viewportMgr();
Ox3DViewport* active3DViewport();
} // namespace MovanaViewports
