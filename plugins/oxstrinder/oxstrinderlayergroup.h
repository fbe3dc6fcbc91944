#pragma once

#include "oxnode.h"
#include "oxstrinderpanelink.h"

#include <QList>
#include <QPointer>
#include <QTabWidget>

class OxStrinderLayer;

// The layers of one node as tabs of their views. Layers are listed in the
// order they were added, which hiding and showing tabs does not change.
class OxStrinderLayerGroup : public QTabWidget, public OxStrinderGroupLink {
    Q_OBJECT
public:
    // Starts with one layer titled nextLayerTitle().
    OxStrinderLayerGroup(OxStrinderPaneLink* pane, OxNode* node, QWidget* parent, const QString& name);
    ~OxStrinderLayerGroup() override;

    OxNode* getNode() const { return m_node; }
    // A new layer bound to the group's node as the current tab; an empty
    // title becomes nextLayerTitle().
    OxStrinderLayer* addLayer(QString title);
    // The first "Layer N" that no layer of the group is titled.
    QString nextLayerTitle() const;
    void addLayerTab(OxStrinderLayer* layer);
    // Removes the tab and deletes the view and the layer.
    void removeLayer(OxStrinderLayer* layer);
    void deleteCurrentLayer();
    // Removes the single untouched "Layer 1" a fresh group starts with.
    void deleteEmptyDefaultLayer();
    void renameCurrentLayer(const QString& title);
    void hideLayer(const QString& title);
    void showLayer(const QString& title);
    // Removes every tab; with `onoff` false they come back in the list's order.
    void hideAllLayers(bool onoff);
    // Null outside the list.
    OxStrinderLayer* getLayer(int index) const { return m_layers.value(index); }
    // The layer of the current tab, or null.
    OxStrinderLayer* getCurrentLayer() const;

    QList<OxStrinderLayer*> getLayers() const override { return m_layers; }
    void deleteAllLayers() override;
    void adoptLayer(OxStrinderLayer* layer) override;

private:
    OxStrinderLayer* layerOfTab(int index) const;
    OxStrinderLayer* findLayer(const QString& title) const;
    // Hiding and showing again lays the tabs out anew.
    void relayout();

    OxStrinderPaneLink* m_pane;
    QPointer<OxNode> m_node;
    QList<OxStrinderLayer*> m_layers;
};
