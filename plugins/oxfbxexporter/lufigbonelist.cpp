/*
 * Lays a figure's bones end to end in one vertex and UV numbering and finds them again by index,
 * name, vertex or parent. build and clear destroy the earlier items, so pointers handed out before
 * them no longer hold; lookups that find nothing return null.
 */
#include "lufigbonelist.h"

#include "oxbone.h"
#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxskeleton.h"

void LuFigBoneList::build(const OxSkeleton* skeleton)
{
    clear();
    // clear leaves the UV total alone, so it is zeroed here; otherwise a second build would start
    // its UV ranges at the old total.
    totalUvCount = 0;
    if (!skeleton)
        return;
    QList<OxBone*> bones;
    skeleton->getAllBones(bones);
    for (OxBone* bone : qAsConst(bones)) {
        auto item = std::make_unique<LuFigBoneListItem>();
        item->name = bone->objectName();
        item->node = bone;
        const OxPolyMesh* geometry = item->getGeometry();
        const OxMap* uvs = geometry ? geometry->getUVs() : nullptr;
        // The start is taken before the total grows: bones of 100 and 50 vertices start at 0 and
        // 100 and leave a total of 150.
        item->firstVertex = totalVertexCount;
        item->reset(geometry ? geometry->getNumVertices() : 0);
        item->firstUv = totalUvCount;
        item->uvCount = uvs ? uvs->getNumValues() : 0;
        totalVertexCount += item->vertexCount;
        totalUvCount += item->uvCount;
        items.push_back(std::move(item));
    }
}

void LuFigBoneList::clear()
{
    items.clear();
    totalVertexCount = 0;
}

LuFigBoneListItem* LuFigBoneList::at(int index) const
{
    return index >= 0 && index < count() ? items[size_t(index)].get() : nullptr;
}

LuFigBoneListItem* LuFigBoneList::findByName(const QString& name) const
{
    for (const auto& item : items)
        if (item->name == name)
            return item.get();
    return nullptr;
}

LuFigBoneListItem* LuFigBoneList::parentItem(const LuFigBoneListItem* item) const
{
    const OxNode* parent = item && item->node ? item->node->getNodeParent() : nullptr;
    return parent ? findByName(parent->objectName()) : nullptr;
}

LuFigBoneListItem* LuFigBoneList::findByVertex(int vertex) const
{
    for (const auto& item : items)
        if (item->firstVertex <= vertex && vertex < item->firstVertex + item->vertexCount)
            return item.get();
    return nullptr;
}

void LuFigBoneList::zeroAllWeights()
{
    for (const auto& item : items)
        item->zeroWeights();
}
