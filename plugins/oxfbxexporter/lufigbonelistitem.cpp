/*
 * Keeps a bone's place in the figure's vertex numbering together with a weight sum and a count per
 * vertex. The arrays must be sized, by reset or accumulate, before addWeight can store anything,
 * since indices outside them are ignored. The mesh and UVs are looked up through the node at the
 * time of the call and not kept.
 */
#include "lufigbonelistitem.h"

#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxshape.h"

// QObject cannot be copied, so the base starts fresh, without the other's parent or connections,
// and the assignment copies the fields. Both items then point at the same scene node and FBX node.
LuFigBoneListItem::LuFigBoneListItem(const LuFigBoneListItem& other) : QObject()
{
    *this = other;
}

LuFigBoneListItem& LuFigBoneListItem::operator=(const LuFigBoneListItem& other)
{
    name = other.name;
    node = other.node;
    firstVertex = other.firstVertex;
    weldCount = other.weldCount;
    vertexCount = other.vertexCount;
    uvCount = other.uvCount;
    firstUv = other.firstUv;
    fbxNode = other.fbxNode;
    weightSums = other.weightSums;
    weightCounts = other.weightCounts;
    return *this;
}

void LuFigBoneListItem::reset(int count)
{
    vertexCount = count;
    zeroWeights();
}

void LuFigBoneListItem::zeroWeights()
{
    weightSums.fill(0.0f, qMax(0, vertexCount));
    weightCounts.fill(0, qMax(0, vertexCount));
}

void LuFigBoneListItem::addWeight(int index, float value)
{
    if (index < 0 || index >= weightSums.size() || index >= weightCounts.size())
        return;
    weightSums[index] += value;
    ++weightCounts[index];
}

void LuFigBoneListItem::addToSum(int index, float value)
{
    if (index >= 0 && index < weightSums.size())
        weightSums[index] += value;
}

int LuFigBoneListItem::getWeight(int index, float& sum, int& count) const
{
    if (index < 0 || index >= weightSums.size() || index >= weightCounts.size()) {
        sum = 0.0f;
        count = 0;
        return 1;
    }
    sum = weightSums[index];
    count = weightCounts[index];
    return 0;
}

void LuFigBoneListItem::accumulate(const QVector<float>& values)
{
    if (values.size() > weightSums.size()) {
        weightSums.fill(0.0f, values.size());
        weightCounts.fill(0, values.size());
    }
    // Zeros leave the count alone: 0.5 followed by 0 at one vertex gives a sum of 0.5 and a count
    // of 1.
    for (int i = 0; i < values.size(); ++i)
        if (values[i] != 0.0f) {
            weightSums[i] += values[i];
            ++weightCounts[i];
        }
}

OxPolyMesh* LuFigBoneListItem::getGeometry() const
{
    OxObject* object = node ? node->getObject() : nullptr;
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    return shape ? qobject_cast<OxPolyMesh*>(shape->getGeometry()) : nullptr;
}

OxMap* LuFigBoneListItem::getUVs() const
{
    OxPolyMesh* geometry = getGeometry();
    return geometry ? geometry->getUVs() : nullptr;
}
