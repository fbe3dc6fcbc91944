#pragma once

#include <QString>
#include <QVector>

#include <memory>

#include "oxbox3.h"
#include "oxquat.h"
#include "oxrotationorder.h"

class OxBone;
class OxSkeleton;

namespace oxtest {

// One bone of a generated figure. Its box is given about its origin; limits
// are (minimum, maximum) degrees per rotation channel, and a channel whose
// limits are not given is unclamped.
struct MovanaTestBone {
    QString label;
    int parent = -1;
    OxVec3 origin;
    OxBox3 box = OxBox3(OxVec3(-1, 0, -1), OxVec3(1, 4, 1));
    OxQuat orientation;
    OxRotationOrder order = OxRotationOrder::XYZ;
    OxVec3 channels;
    bool clamped[3] = {false, false, false};
    float minimum[3] = {0, 0, 0};
    float maximum[3] = {0, 0, 0};

    MovanaTestBone& limit(int channel, float min, float max);
    MovanaTestBone& lock(int channel) { return limit(channel, 0.0f, 0.0f); }
};

// A skeleton with the bones in list order (a parent before its children);
// every bone has an object and the given local box. Owned by the caller,
// with its bones: a scene it is added to, or a MovanaFigure.
OxSkeleton* buildMovanaFigure(const QVector<MovanaTestBone>& bones, QVector<OxBone*>* made = nullptr);

// Deletes a figure outside a scene with its bones, which their parents do not own.
struct MovanaFigureDeleter {
    void operator()(OxSkeleton* skeleton) const;
};
using MovanaFigure = std::unique_ptr<OxSkeleton, MovanaFigureDeleter>;

// A chain of `count` bones up the Y axis, 4 units apart, labelled "b0", "b1", ...
QVector<MovanaTestBone> movanaChain(int count);

} // namespace oxtest
