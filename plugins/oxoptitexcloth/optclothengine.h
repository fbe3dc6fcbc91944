#pragma once

class CFabricArray;
class CSceneGraph3d;

// The process-wide engine scene of every garment and collision body, and the
// fabric list. Both are made on first use and live as long as the open scene:
// clearing the scene (after its nodes are gone) and the end of the process
// destroy them; the next call makes fresh ones.
CSceneGraph3d& clothSceneGraph();
CFabricArray& clothFabricArray();
// Whether the engine scene exists now (it is never made by asking this).
bool clothSceneGraphExists();
