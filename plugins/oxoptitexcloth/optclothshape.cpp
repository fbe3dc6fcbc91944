#include "optclothshape.h"

#include "optclothmesh.h"
#include "optclothsimulationdata.h"
#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxoutfile.h"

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

OptClothSimulationData* OptClothShape::ensureSimulationData()
{
    if (OptClothSimulationData* existing = getSimulationData())
        return existing;
    auto* data = new OptClothSimulationData;
    addDataItem(data);
    connect(this, &OxShape::materialListChanged, data, &OptClothSimulationData::fixPanelOwners);
    return data;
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

void OptClothShape::save(OxOutFile* file)
{
    OxPolyShape::save(file);
    file->writePointerSection(SectionSimulationData, getSimulationData(), 0);
}

// Earlier files kept the simulation data's own sections in the shape.
bool OptClothShape::loadSection(OxInFile* file, short id)
{
    if (OptClothSimulationData::isDataSection(id))
        return ensureSimulationData()->loadSection(file, id);
    if (id != SectionSimulationData)
        return OxPolyShape::loadSection(file, id);
    while (file->readPointer() == 0) {
    }
    return true;
}

void OptClothShape::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (OptClothSimulationData::isDataSection(id)) {
        ensureSimulationData()->setPointer(file, id, index, object);
        return;
    }
    if (id != SectionSimulationData) {
        OxPolyShape::setPointer(file, id, index, object);
        return;
    }
    // Usually the data item read with the shape; one stored on its own is
    // taken when the shape has none.
    auto* data = OxAssertCast<OptClothSimulationData>(object);
    if (data && !data->parent() && !getSimulationData())
        addDataItem(data);
}

void OptClothShape::postLoadFile(OxInFile* file)
{
    OxPolyShape::postLoadFile(file);
    ensureSimulationData();
    if (OptClothMesh* mesh = getClothMesh())
        mesh->setOwner(this);
}
