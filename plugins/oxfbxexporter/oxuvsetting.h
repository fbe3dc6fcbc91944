#pragma once

class OxNode;

// A UV set chosen for one node on the exporter's settings page: an
// instruction for the node when the export set differs from the set the
// scene shows.
struct OxUvSetting {
    OxNode* node = nullptr;
    int exportSet = -1;
    int sceneSet = -1;
};
