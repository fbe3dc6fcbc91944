#include "optclothnodedata.h"

#include "oxnode.h"

OptClothNodeData::OptClothNodeData() : OxElementData(QStringLiteral("OptClothNodeData")) {}

OptClothNodeData* OptClothNodeData::find(const OxNode* node)
{
    return node ? qobject_cast<OptClothNodeData*>(node->findDataItem(QStringLiteral("OptClothNodeData"))) : nullptr;
}

bool OptClothNodeData::hasCachedFrame(int) const
{
    return false;
}
