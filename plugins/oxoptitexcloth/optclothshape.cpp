#include "optclothshape.h"

#include "optclothmesh.h"
#include "optclothsimulationdata.h"

OptClothShape::OptClothShape()
{
    auto* mesh = new OptClothMesh;
    setPolyMesh(mesh);
    mesh->setOwner(this);
}

OptClothMesh* OptClothShape::getClothMesh() const
{
    return qobject_cast<OptClothMesh*>(getGeometry());
}

OptClothSimulationData* OptClothShape::getSimulationData() const
{
    return OptClothSimulationData::find(this);
}

void OptClothShape::rebuildGeometry()
{
    emit geomChanged();
}

const OxVertexMesh* OptClothShape::getEvaluationGeometry()
{
    OptClothMesh* mesh = getClothMesh();
    return mesh ? mesh->getModifiableGeom() : getGeometry();
}

void OptClothShape::postLoadFile(OxInFile* file)
{
    OxPolyShape::postLoadFile(file);
    if (OptClothMesh* mesh = getClothMesh())
        mesh->setOwner(this);
}
