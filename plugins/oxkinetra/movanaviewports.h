#pragma once

class Ox3DViewport;
class OxEasyPosingTool;
class OxViewportMgr;

// The viewports the physics posing tool and its pane work with; null
// without a main window.
namespace MovanaViewports {
OxViewportMgr* viewportMgr();
Ox3DViewport* active3DViewport();
// The physics posing tool while it is the active tool; null otherwise.
OxEasyPosingTool* activeMovanaTool();
} // namespace MovanaViewports
