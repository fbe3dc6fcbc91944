#pragma once

#include "oxquat.h"
#include "oxrotationorder.h"
#include "oxvec3.h"

#include <QList>

class OxNode;
class OxPoserJointParam;

// The joint record of one node of a Poser read: what its section said about
// the joint, applied to the node when complete, and the parent recorded for
// the end of the read.
struct OxPz3NodeItem {
    explicit OxPz3NodeItem(OxNode* n) : node(n) {}

    OxNode* node;
    OxVec3 origin;
    OxVec3 endPoint;
    OxQuat orientation;
    // The rotation channels seen, in order (0 X, 1 Y, 2 Z), and the Euler
    // order they make; fixed once a channels block of the node has closed.
    int rotationDofCount = 0;
    int rotationAxes[3] = {0, 1, 2};
    OxRotationOrder rotationOrder;
    bool orderFixed = false;
    // Set by smartparent; the node moves under it when the read ends.
    OxNode* parent = nullptr;
    // The joint parameters this read found or made for the node (not owned).
    QList<OxPoserJointParam*> jointParams;
};
