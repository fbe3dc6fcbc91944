/*
 * Lists nodes with a multi-resolution mesh and lets the user pick, for each, the level that goes
 * into the export. The base class's scene walk calls addSkeleton and addRow, which create the
 * rows. A click then runs from itemClicked through showMenu to selectLodLevel, which changes the
 * current row and emits lodLevelChanged. getLodSettings reads the result back from the rows, which
 * hold the state.
 */
#include "oxlodsettingslistview.h"

#include "oxbone.h"
#include "oxlodsettingslistviewitem.h"
#include "oxmrmmesh.h"
#include "oxq3popupmenu.h"
#include "oxskeleton.h"

#include <QCursor>

OxLodSettingsListView::OxLodSettingsListView(QWidget* parent, const QString& name) : OxSceneSettingsListView(parent, name)
{
    // The widget's signal carries no position, so the lambda adds the global cursor position at
    // which the menu will open.
    connect(this, qOverload<QTreeWidgetItem*, int>(&QTreeWidget::itemClicked), this,
            [this](QTreeWidgetItem* item, int column) { itemClicked(item, QCursor::pos(), column); });
}

int OxLodSettingsListView::addSkeleton(OxSkeleton* skeleton)
{
    QList<OxBone*> bones;
    skeleton->getAllBones(bones);
    if (bones.isEmpty())
        return 0;
    // The row is labelled with the figure but measured by its first bone; a missing geometry
    // arrives as null and is turned down by addRow.
    return addRow(skeleton, getNodeGeometry(bones.first()));
}

int OxLodSettingsListView::addRow(OxNode* node, OxGeometry* geometry)
{
    // The cast also fails on a null geometry. The new row enters the list through its parent
    // argument, so the pointer need not be kept.
    if (node && qobject_cast<OxMRMMesh*>(geometry))
        new OxLodSettingsListViewItem(this, node, geometry);
    return 0;
}

void OxLodSettingsListView::getLodSettings(OxTArray<OxLodSetting>& out, bool changedOnly) const
{
    out.setNum(0);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        // The unchecked cast requires that nothing but OxLodSettingsListViewItem rows is put at
        // the top level.
        const auto* row = static_cast<const OxLodSettingsListViewItem*>(topLevelItem(i));
        // With scene level 0 and export level 2 the row counts as changed; choosing 0 again takes
        // it out of the changed set.
        if (!changedOnly || row->getExportLevel() != row->getSceneLevel())
            out.add(OxLodSetting{row->getNode(), row->getExportLevel(), row->getSceneLevel()});
    }
}

void OxLodSettingsListView::itemClicked(QTreeWidgetItem* srcItem, const QPoint& pos, int col)
{
    if (srcItem && col == ExportColumn)
        showMenu(static_cast<OxLodSettingsListViewItem*>(srcItem), pos, ExportColumn);
}

void OxLodSettingsListView::showMenu(OxLodSettingsListViewItem* srcItem, QPoint pos, int)
{
    if (!srcItem || !srcItem->getMesh())
        return;
    OxQ3PopupMenu menu(this);
    // The menu ids are the facet set indices themselves, so the id chosen can be used directly as
    // a level; a negative id means no choice.
    for (int level = 0; level < srcItem->getMesh()->getNumFacetSets(); ++level)
        menu.insertItem(srcItem->getMesh()->getFacetSetName(level), level);
    const int chosen = menu.chooseId(pos);
    if (chosen >= 0)
        selectLodLevel(chosen);
}

void OxLodSettingsListView::selectLodLevel(int menuId)
{
    // The row comes from the list's selection state, not from an argument, so the row meant must
    // be current before this is called.
    auto* row = static_cast<OxLodSettingsListViewItem*>(currentItem());
    if (!row || menuId == row->getExportLevel())
        return;
    // The signal goes out only after the row has accepted the level, so receivers already read the
    // new value from the row.
    if (row->setExportLevel(menuId))
        emit lodLevelChanged(row->getNode(), menuId);
}
