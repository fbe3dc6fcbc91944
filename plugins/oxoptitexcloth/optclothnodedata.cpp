#include "optclothnodedata.h"

#include "optclothsimulationdata.h"
#include "oxnode.h"
#include "oxobject.h"

OptClothNodeData::OptClothNodeData() : OxElementData(QStringLiteral("OptClothNodeData")) {}

OptClothNodeData* OptClothNodeData::find(const OxNode* node)
{
    return node ? qobject_cast<OptClothNodeData*>(node->findDataItem(QStringLiteral("OptClothNodeData"))) : nullptr;
}

bool OptClothNodeData::hasCachedFrame(int) const
{
    return false;
}

CClothModel* OptClothNodeData::getClothModel() const
{
    const auto* node = qobject_cast<const OxNode*>(getOwner());
    const OxObject* object = node ? node->getObject() : nullptr;
    const OptClothSimulationData* data = object ? OptClothSimulationData::find(object->getCurrentShape()) : nullptr;
    return data ? data->getModel() : nullptr;
}
