#pragma once

#include "lus_jointitem.h"
#include "oxmorphdeltas.h"

#include <QObject>
#include <QVector>

class OxNode;

// The joint weights of one driver bone over a figure's appended vertex
// numbering, kept as sparse vectors (the weight ends up in x), with the
// parameters the bone drives and the geometry each covers.
class LuFigWeightListItem : public QObject {
    Q_OBJECT
public:
    explicit LuFigWeightListItem(OxNode* node);

    OxNode* node;
    OxMorphDeltas deltas;
    QVector<LuS_JointItem> jointItems;
    // The bendingOn flag of the bone's joint.
    int bending = 1;
    // 1 when the node is missing or has no object or current shape.
    int noGeometry = 0;

    // The vector at `vertex`, zero when it has none; `store` writes it back.
    OxVec3 vectorAt(int vertex) const;
    void store(int vertex, const OxVec3& vector);
    // Every vector becomes (s / n, 0, 0): the mean of its non-zero components.
    void average();
    // The mean of the non-zero components of `weights`; 0 when all are 0.
    static float meanOfNonZero(const OxVec3& weights);
};
