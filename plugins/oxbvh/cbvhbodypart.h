#pragma once

#include <QString>
#include <QVector>

// The piece of a body that a joint or bone name stands for, whichever
// skeleton's naming the name follows ("LeftUpLeg", "mHipLeft", "lThigh",
// "Left Thigh" are all the left thigh): the side and the segment.
class CBvhBodyPart {
public:
    enum Part { Unknown, Root, Trunk, Neck, Head, Collar, UpperArm, Forearm, Hand, Thigh, Shin, Foot, Toe };
    enum Side { Middle, Left, Right };

    // The part `name` stands for. Some words name one segment in one naming
    // and the next in another ("shoulder" is the collar where an arm follows
    // it, the upper arm elsewhere): `childParts`, the parts below the name,
    // tell which.
    static CBvhBodyPart of(const QString& name, const QVector<Part>& childParts = {});
    // The name without a numeric suffix after a colon ("lThigh:1") and
    // without a namespace before one ("mixamorig:Hips").
    static QString baseName(const QString& name);

    // Whether this names a segment of one side: a limb's, from collar and thigh on.
    bool isLimb() const { return part >= Collar && side != Middle; }
    bool operator==(const CBvhBodyPart& other) const { return part == other.part && side == other.side; }

    Part part = Unknown;
    Side side = Middle;
};
