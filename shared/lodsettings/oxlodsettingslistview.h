#pragma once

#include "oxlodsetting.h"
#include "oxscenesettingslistview.h"
#include "oxtarray.h"

class OxLodSettingsListViewItem;

// The level-of-detail list: one row per node whose geometry is a
// multi-resolution mesh (a figure once, with its first bone's mesh); a click
// on the "Export" column offers the mesh's levels.
class OxLodSettingsListView : public OxSceneSettingsListView {
    Q_OBJECT
public:
    OxLodSettingsListView(QWidget* parent, const QString& name);

    // A row for the first bone's mesh, standing for the figure.
    int addSkeleton(OxSkeleton* skeleton) override;
    // A row when `geometry` is a multi-resolution mesh; always 0.
    int addRow(OxNode* node, OxGeometry* geometry) override;
    // Replaces `out` with a record per row, top row first; with
    // `changedOnly` only the rows whose export level differs from the scene's.
    void getLodSettings(OxTArray<OxLodSetting>& out, bool changedOnly) const;

Q_SIGNALS:
    // The user chose another level for a node.
    void lodLevelChanged(OxNode* srcNode, int lodLevel);

public Q_SLOTS:
    void itemClicked(QTreeWidgetItem* srcItem, const QPoint& pos, int col);
    void showMenu(OxLodSettingsListViewItem* srcItem, QPoint pos, int col);
    void selectLodLevel(int menuId);
};
