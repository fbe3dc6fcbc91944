#pragma once

#include "oxbone.h"
#include "oxmatrix3.h"

#include <QPointer>

// One bone's influence on one vertex. The bone and its bind matrix are
// resolved from the bone index once the scene file is read.
struct OxVertexBindData {
    QPointer<OxBone> bone;
    double weight = 0.0;
    OxMatrix3 bindMatrix;
    int boneIndex = -1;
};
