/*
 * Keeps weights sparse: a vertex takes up a delta only once it has been stored, and reads as zero
 * until then. Averaging then collapses each stored vector to one weight in x.
 */
#include "lufigweightlistitem.h"

#include "oxnode.h"
#include "oxobject.h"

LuFigWeightListItem::LuFigWeightListItem(OxNode* node) : node(node)
{
    const OxObject* object = node ? node->getObject() : nullptr;
    noGeometry = object && object->getCurrentShape() ? 0 : 1;
}

OxVec3 LuFigWeightListItem::vectorAt(int vertex) const
{
    const int index = deltas.getVertexDeltaIndex(vertex);
    return index >= 0 ? deltas.getDeltaVec(index) : OxVec3(0, 0, 0);
}

void LuFigWeightListItem::store(int vertex, const OxVec3& vector)
{
    const int index = deltas.getVertexDeltaIndex(vertex);
    if (index >= 0)
        deltas.setDelta(index, vector);
    else
        deltas.addDelta(vertex, vector, false);
}

void LuFigWeightListItem::average()
{
    for (int i = 0; i < deltas.getNumDeltas(); ++i)
        deltas.setDelta(i, OxVec3(meanOfNonZero(deltas.getDeltaVec(i)), 0, 0));
}

float LuFigWeightListItem::meanOfNonZero(const OxVec3& weights)
{
    // Zero components do not dilute the mean: (0.5, 0, 0.25) gives 0.75 / 2 = 0.375, not 0.25.
    const int nonZero = int(weights.x != 0.0f) + int(weights.y != 0.0f) + int(weights.z != 0.0f);
    return nonZero > 0 ? (weights.x + weights.y + weights.z) / float(nonZero) : 0.0f;
}
