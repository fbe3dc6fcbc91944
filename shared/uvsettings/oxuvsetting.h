#pragma once

class OxNode;

// A UV set chosen for one node on the FBX exporter's settings page: an
// instruction to write the node with `exportUvSet` when it differs from `third`.
struct OxUvSetting {
    OxNode* node = nullptr;
    int exportUvSet = -1;
    // The scene's UV set, or -1 in the records handed to the exporter.
    int third = -1;
};
