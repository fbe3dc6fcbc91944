#pragma once

class OxMorph;
class OxNode;

// A morph a Poser read made or found, with the node whose object holds it.
struct OxPz3MorphItem {
    OxMorph* morph;
    OxNode* node;
};
