#include "optclothsimulationdata.h"

#include "cclothmodel.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "opanel.h"
#include "optclothengine.h"
#include "optclothsections.h"
#include "optmapadoption.h"
#include "ostitch.h"
#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxshape.h"

OptClothSimulationData::OptClothSimulationData() : OxElementData(QStringLiteral("OptClothSimulationData")) {}

OptClothSimulationData::~OptClothSimulationData()
{
    if (m_model && clothSceneGraphExists()) {
        CSceneGraph3d& graph = clothSceneGraph();
        for (int i = 0; i < graph.ShapeCount(); ++i)
            if (graph.Shape(i)->Model() == m_model) {
                graph.RemoveShape(graph.Shape(i));
                break;
            }
    }
    for (OPanel* panel : getPanels()) {
        OxMaterial* material = panel->getMaterial();
        if (material && material->findDataItem(panel->getName()) == panel)
            material->takeDataItem(panel->getName());
        delete panel;
    }
}

OptClothSimulationData* OptClothSimulationData::find(const OxShape* shape)
{
    return shape ? qobject_cast<OptClothSimulationData*>(shape->findDataItem(QStringLiteral("OptClothSimulationData"))) : nullptr;
}

OptClothSimulationData* OptClothSimulationData::getCurrentSimulationData(const OxNode* node)
{
    const OxObject* object = node ? node->getObject() : nullptr;
    return object ? find(object->getCurrentShape()) : nullptr;
}

OxNode* OptClothSimulationData::getOwningNode() const
{
    const QObject* shape = getOwner();
    const QObject* object = shape ? shape->parent() : nullptr;
    return object ? qobject_cast<OxNode*>(object->parent()) : nullptr;
}

void OptClothSimulationData::setVertexBytes(const QByteArray& bytes)
{
    m_vertexBytes = bytes;
    if (m_model)
        m_model->SetVertexBytes(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
}

void OptClothSimulationData::appendStitch(OStitch* stitch)
{
    if (!stitch || m_stitches.contains(stitch))
        return;
    stitch->setParent(this);
    m_stitches.append(stitch);
    connect(stitch, &QObject::destroyed, this, [this, stitch] { m_stitches.removeAll(stitch); });
}

QList<OPanel*> OptClothSimulationData::getPanels() const
{
    QList<OPanel*> panels;
    for (const QPointer<OPanel>& panel : m_panels)
        if (panel)
            panels.append(panel);
    return panels;
}

void OptClothSimulationData::appendPanel(OPanel* panel)
{
    if (panel)
        m_panels.append(panel);
}

void OptClothSimulationData::setClothMap(OxMap* map)
{
    if (map == m_clothMap)
        return;
    delete m_clothMap;
    m_clothMap = map;
    if (map)
        map->setParent(this);
}

void OptClothSimulationData::fixPanelOwners() {}

bool OptClothSimulationData::isDataSection(short id)
{
    return id == SectionStitches || id == SectionParameters || id == SectionPanels || id == SectionVertexBytes ||
           id == SectionClothMap;
}

void OptClothSimulationData::save(OxOutFile* file)
{
    OxElementData::save(file);
    file->writeByteArraySection(SectionVertexBytes, m_vertexBytes);
    writeEngineObjectSection(*file, m_model ? m_model->Params() : m_storedParameters);
    file->startSection(SectionStitches);
    for (int i = 0; i < m_stitches.size(); ++i)
        file->writePointer(m_stitches.at(i), short(i));
    file->endSection();
    const QList<OPanel*> panels = getPanels();
    file->startSection(SectionPanels);
    for (int i = 0; i < panels.size(); ++i)
        file->writePointer(panels.at(i), short(i));
    file->endSection();
}

bool OptClothSimulationData::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionStitches:
    case SectionPanels:
    case SectionClothMap:
        while (file->readPointer() == 0) {
        }
        return true;
    case SectionParameters:
        readEngineObjectSection(*file, m_storedParameters);
        return true;
    case SectionVertexBytes:
        // Refused whole when the stated length passes the section's end.
        m_vertexBytes = file->readByteArray();
        return true;
    default:
        return OxElementData::loadSection(file, id);
    }
}

void OptClothSimulationData::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionStitches:
        appendStitch(OxAssertCast<OStitch>(object));
        return;
    case SectionPanels:
        appendPanel(OxAssertCast<OPanel>(object));
        return;
    case SectionClothMap:
        setClothMap(adoptLoadedMap(OxAssertCast<OxMap>(object), this));
        return;
    default:
        OxElementData::setPointer(file, id, index, object);
    }
}
