/*
 * Stores a node's layers with the scene and brings them back. On loading, loadSection only
 * consumes the pointers, setPointer receives the objects and takes ownership, and postLoadFile
 * settles the node and hands the layers to the pane's group.
 */
#include "oxstrinderelementdata.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxstrinderfile.h"
#include "oxstrinderkeys.h"
#include "oxstrinderlayer.h"
#include "oxstrinderpanelink.h"

OxStrinderElementData::OxStrinderElementData() : OxElementData(OxStrinderKeys::kElementDataName, true) {}

QList<OxStrinderLayer*> OxStrinderElementData::getLayers() const
{
    QList<OxStrinderLayer*> layers;
    // A layer deleted elsewhere leaves a null QPointer in the list, which is skipped here.
    for (const QPointer<OxStrinderLayer>& layer : m_layers)
        if (layer)
            layers.append(layer);
    return layers;
}

void OxStrinderElementData::addLayer(OxStrinderLayer* layer)
{
    if (!layer || m_layers.contains(layer))
        return;
    // A layer that already has a parent keeps it, so ownership is never taken from a group.
    if (!layer->parent())
        layer->setParent(this);
    m_layers.append(layer);
}

QList<OxStrinderLayer*> OxStrinderElementData::storedLayers() const
{
    if (const OxStrinderPaneLink* pane = OxStrinderPaneLink::find())
        if (const OxStrinderGroupLink* group = pane->getLayerGroupByNode(m_node))
            return group->getLayers();
    return getLayers();
}

void OxStrinderElementData::save(OxOutFile* file)
{
    // The owner stands in for an unset node; with neither, nothing is written, not even the base
    // data.
    OxNode* node = m_node ? m_node.data() : qobject_cast<OxNode*>(getOwner());
    if (!node)
        return;
    file->writePointerSection(SectionNode, node, 0);
    file->startSection(SectionLayers);
    const QList<OxStrinderLayer*> layers = storedLayers();
    for (int i = 0; i < layers.size(); ++i)
        file->writePointer(layers.at(i), short(i));
    file->endSection();
    OxElementData::save(file);
}

bool OxStrinderElementData::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionNode:
        file->readPointer();
        return true;
    case SectionLayers:
        // Goes on for as long as readPointer returns 0; the layers arrive through setPointer.
        while (file->readPointer() == 0) {
        }
        return true;
    default:
        return OxElementData::loadSection(file, id);
    }
}

void OxStrinderElementData::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionNode:
        m_node = OxAssertCast<OxNode>(object);
        break;
    case SectionLayers:
        if (auto* layer = OxAssertCast<OxStrinderLayer>(object)) {
            // Throws for a layer that already has an owner, so it must come before the append.
            OxStrinderFile::adopt(this, layer);
            m_layers.append(layer);
        }
        break;
    default:
        OxElementData::setPointer(file, id, index, object);
    }
}

void OxStrinderElementData::postLoadFile(OxInFile* file)
{
    if (m_node)
        m_node->deleteDataItem(OxStrinderKeys::kSpatialDataName);
    auto* owner = qobject_cast<OxNode*>(getOwner());
    // The node that owns this item wins over the one named in the file.
    if (owner && owner != m_node)
        m_node = owner;
    handLayersToPane();
    OxElementData::postLoadFile(file);
}

// The pane's group for the node takes the loaded layers in place of its own.
void OxStrinderElementData::handLayersToPane()
{
    OxStrinderPaneLink* pane = OxStrinderPaneLink::find();
    if (!pane || !m_node)
        return;
    OxStrinderGroupLink* group = pane->getLayerGroupByNode(m_node);
    if (!group) {
        // Has the pane take up the node, then looks the group up again.
        pane->nodeAdded(m_node);
        group = pane->getLayerGroupByNode(m_node);
    }
    if (!group)
        return;
    // Deleting first leaves the group with just the loaded layers, in their stored order.
    group->deleteAllLayers();
    for (OxStrinderLayer* layer : getLayers())
        group->adoptLayer(layer);
}
