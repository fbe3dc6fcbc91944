#pragma once

class OxNode;

// A level of detail chosen for one node on an exporter's settings page: an
// instruction for the node when the export level differs from the level the
// scene shows.
struct OxLodSetting {
    OxNode* node = nullptr;
    int exportLevel = -1;
    int sceneLevel = -1;
};
