#pragma once

#include "oxquat.h"
#include "oxrotationorder.h"
#include "oxvec3.h"

#include <QString>

class OxFloatProperty;
class OxNode;
class QTreeWidgetItem;

// One record of a BVH hierarchy: a joint, one of its channels, an end site or
// the marker at MOTION. Every record is a snapshot of the reader's current
// record taken when it was appended; channel records carry their joint's
// name, offset, place and mapping.
class CBvhHeader {
public:
    enum ChannelFlags {
        NoFlags = 0,
        Names = 1,
        EndCh = 2,
        XPos = 3,
        YPos = 4,
        ZPos = 5,
        XRot = 6,
        YRot = 7,
        ZRot = 8,
        XScl = 9,
        YScl = 10,
        ZScl = 11,
        All = 12
    };

    // Clears the record; the depth is kept unless `resetDepth`.
    void reset(bool resetDepth);
    bool isChannel() const { return channelFlags >= XPos && channelFlags <= ZScl; }

    QString sname;
    QString tname;
    int depth = 0;
    OxNode* node = nullptr;
    OxVec3 offset;
    OxVec3 startPt;
    OxVec3 endPt;
    int channelFlags = NoFlags;
    bool enabled = true;
    QTreeWidgetItem* fileItem = nullptr;
    QTreeWidgetItem* boneItem = nullptr;
    CBvhHeader* parent = nullptr;
    OxQuat restLocalRot;
    OxQuat restWorldRot;
    int children = 0;
    OxRotationOrder rotationOrder = OxRotationOrder::XYZ;
    bool rotationOrderKnown = false;
    OxFloatProperty* twistControl = nullptr;
    bool twistControlKnown = false;
};
