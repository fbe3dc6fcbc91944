#pragma once

#include "oxq3listitem.h"

class OxGeometry;
class OxMRMMesh;
class OxNode;
class QTreeWidget;

// One node of the level-of-detail list: the facet set the scene shows and
// the one chosen for export. A new row goes on top of its list.
class OxLodSettingsListViewItem : public OxQ3ListItem {
public:
    enum { Type = QTreeWidgetItem::UserType + 130 };

    OxLodSettingsListViewItem(QTreeWidget* parent, OxNode* node, OxGeometry* geometry);
    ~OxLodSettingsListViewItem() override;

    // Takes the node and, when `geometry` is a multi-resolution mesh, its active level.
    void setNode(OxNode* node, OxGeometry* geometry);
    // Takes a level the mesh has; false, and nothing changes, otherwise.
    bool setExportLevel(int level);
    void updateTexts();

    OxNode* getNode() const { return m_node; }
    OxMRMMesh* getMesh() const { return m_mesh; }
    int getSceneLevel() const { return m_sceneLevel; }
    int getExportLevel() const { return m_exportLevel; }

private:
    OxNode* m_node = nullptr;
    OxMRMMesh* m_mesh = nullptr;
    int m_sceneLevel = -1;
    int m_exportLevel = -1;
};
