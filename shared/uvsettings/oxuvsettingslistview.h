#pragma once

#include "oxscenesettingslistview.h"
#include "oxtarray.h"
#include "oxuvsetting.h"

class OxUvSettingsListViewItem;

// The UV-set list: one row per node whose geometry has two UV sets or more
// (a figure once, with the first bone geometry that has); a click on the
// "Export" column offers the row's UV sets. A row follows the level of
// detail chosen for its node on the level-of-detail list it is connected to.
class OxUvSettingsListView : public OxSceneSettingsListView {
    Q_OBJECT
public:
    OxUvSettingsListView(QWidget* parent, const QString& name);

    // A row for the first bone geometry that gets one, standing for the figure.
    int addSkeleton(OxSkeleton* skeleton) override;
    // A row for a vertex mesh with two UV sets or more; its UV-set count then, else 0.
    int addRow(OxNode* node, OxGeometry* geometry) override;
    // Replaces `out` with records, top row first: every row as (node, export,
    // scene); with `changedOnly` the rows not at UV set 0 as (node, export, -1).
    void getUvSettings(OxTArray<OxUvSetting>& out, bool changedOnly) const;
    // Has the level-of-detail list's level changes reach the rows.
    void connectLodList(QObject* lodList);
    // The top-most row of `node`; null when there is none.
    OxUvSettingsListViewItem* findRow(OxNode* node) const;

Q_SIGNALS:
    void selChanged(OxUvSettingsListViewItem* srcItem);

public Q_SLOTS:
    void layerItemClicked(QTreeWidgetItem* srcItem, const QPoint& pos, int col);
    void showMenu(OxUvSettingsListViewItem* srcItem, QPoint pos, int col);
    void select(int menuId);
    void lodLevelChanged(OxNode* srcNode, int lodLevel);
};
