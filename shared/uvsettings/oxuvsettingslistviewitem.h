#pragma once

#include "oxq3listitem.h"

class OxGeometry;
class OxMap;
class OxNode;
class QTreeWidget;

// One node of the UV-set list: the UV set its materials use most and the one
// chosen for export, among the UV sets of a facet set of its geometry. A new
// row goes on top of its list.
class OxUvSettingsListViewItem : public OxQ3ListItem {
public:
    enum { Type = QTreeWidgetItem::UserType + 131 };

    OxUvSettingsListViewItem(QTreeWidget* parent, OxNode* node, OxGeometry* geometry);
    ~OxUvSettingsListViewItem() override;

    // Takes the node, the geometry and its active facet set; starts at the most-used UV set.
    void setNode(OxNode* node, OxGeometry* geometry);
    // Lists the UV sets of facet set `level`, starting again at the most-used one.
    void setFacetSet(int level);
    // Takes a UV set the row has; anything else changes nothing.
    void setExportUvSet(int menuId);
    // The UV set the node's materials use most; the lowest among equals, 0 without materials.
    int findSceneUvSet() const;
    void updateTexts();

    // The UV sets of the row's facet set.
    int getNumUvSets() const;
    OxMap* getUvSet(int index) const;

    OxNode* getNode() const { return m_node; }
    OxGeometry* getGeometry() const { return m_geometry; }
    int getSceneUvSet() const { return m_sceneUvSet; }
    int getExportUvSet() const { return m_exportUvSet; }
    int getFacetSet() const { return m_facetSet; }

private:
    // The column text of an existing UV set: its label; else "UV Set n".
    QString uvSetText(int index) const;

    OxNode* m_node = nullptr;
    OxGeometry* m_geometry = nullptr;
    int m_sceneUvSet = -1;
    int m_exportUvSet = -1;
    int m_facetSet = 0;
};
