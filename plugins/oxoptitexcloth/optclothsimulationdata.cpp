#include "optclothsimulationdata.h"

#include "oxshape.h"

OptClothSimulationData::OptClothSimulationData() : OxElementData(QStringLiteral("OptClothSimulationData")) {}

OptClothSimulationData* OptClothSimulationData::find(const OxShape* shape)
{
    return shape ? qobject_cast<OptClothSimulationData*>(shape->findDataItem(QStringLiteral("OptClothSimulationData"))) : nullptr;
}
