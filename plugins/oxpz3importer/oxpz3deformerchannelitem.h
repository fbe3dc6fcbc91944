#pragma once

class OxNode;
class OxWarpenModifier;

// A deformer modifier a Poser read made or found on an affected node.
struct OxPz3DeformerChannelItem {
    OxWarpenModifier* modifier;
    OxNode* node;
};
