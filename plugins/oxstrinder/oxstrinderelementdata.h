#pragma once

#include "oxelementdata.h"
#include "oxnode.h"

#include <QList>
#include <QPointer>

class OxStrinderLayer;

// The Strinder layers of one node, stored with the node ("StrinderData").
// With a pane the node's layer group holds the layers; without one (or
// before a group adopts them) this data item owns them.
class OxStrinderElementData : public OxElementData {
    Q_OBJECT
public:
    OxStrinderElementData();

    OxNode* getNode() const { return m_node; }
    void setNode(OxNode* node) { m_node = node; }
    // The layers this item holds itself, in order; those the pane's group
    // adopted are listed until it deletes them.
    QList<OxStrinderLayer*> getLayers() const;
    // Takes ownership of `layer` while no group holds it.
    void addLayer(OxStrinderLayer* layer);

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;

    enum Section : short { SectionNode = 512, SectionLayers = 513 };

private:
    // The layers to store: the group's when the pane has one for the node.
    QList<OxStrinderLayer*> storedLayers() const;
    void handLayersToPane();

    QPointer<OxNode> m_node;
    QList<QPointer<OxStrinderLayer>> m_layers;
};
