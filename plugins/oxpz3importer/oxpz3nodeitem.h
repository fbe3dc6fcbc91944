#pragma once

#include "oxquat.h"
#include "oxvec3.h"

class OxNode;

// The joint record of one node of a Poser read: what its section said about
// the joint, applied to the node when complete, and the parent recorded for
// the end of the read.
struct OxPz3NodeItem {
    explicit OxPz3NodeItem(OxNode* n) : node(n) {}

    OxNode* node;
    OxVec3 origin;
    OxVec3 endPoint;
    OxQuat orientation;
    // Set by smartparent; the node moves under it when the read ends.
    OxNode* parent = nullptr;
};
