#include "oxuvsettingslistview.h"

#include "oxbone.h"
#include "oxmap.h"
#include "oxq3popupmenu.h"
#include "oxskeleton.h"
#include "oxuvsettingslistviewitem.h"
#include "oxvertexmesh.h"

#include <QCursor>

OxUvSettingsListView::OxUvSettingsListView(QWidget* parent, const QString& name) : OxSceneSettingsListView(parent, name)
{
    connect(this, qOverload<QTreeWidgetItem*, int>(&QTreeWidget::itemClicked), this,
            [this](QTreeWidgetItem* item, int column) { layerItemClicked(item, QCursor::pos(), column); });
}

int OxUvSettingsListView::addSkeleton(OxSkeleton* skeleton)
{
    QList<OxBone*> bones;
    skeleton->getAllBones(bones);
    int made = 0;
    for (OxBone* bone : qAsConst(bones)) {
        if (OxGeometry* geometry = getNodeGeometry(bone))
            made = addRow(skeleton, geometry);
        if (made > 0)
            break;
    }
    return made;
}

int OxUvSettingsListView::addRow(OxNode* node, OxGeometry* geometry)
{
    if (!node || !qobject_cast<OxVertexMesh*>(geometry) || geometry->getNumUVSets() < 2)
        return 0;
    new OxUvSettingsListViewItem(this, node, geometry);
    return geometry->getNumUVSets();
}

void OxUvSettingsListView::getUvSettings(OxTArray<OxUvSetting>& out, bool changedOnly) const
{
    out.setNum(0);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const auto* row = static_cast<const OxUvSettingsListViewItem*>(topLevelItem(i));
        if (!changedOnly)
            out.add(OxUvSetting{row->getNode(), row->getExportUvSet(), row->getSceneUvSet()});
        else if (row->getExportUvSet() != 0)
            out.add(OxUvSetting{row->getNode(), row->getExportUvSet(), -1});
    }
}

void OxUvSettingsListView::connectLodList(QObject* lodList)
{
    if (lodList)
        connect(lodList, SIGNAL(lodLevelChanged(OxNode*, int)), this, SLOT(lodLevelChanged(OxNode*, int)));
}

OxUvSettingsListViewItem* OxUvSettingsListView::findRow(OxNode* node) const
{
    for (int i = 0; node && i < topLevelItemCount(); ++i)
        if (auto* row = static_cast<OxUvSettingsListViewItem*>(topLevelItem(i)); row->getNode() == node)
            return row;
    return nullptr;
}

void OxUvSettingsListView::layerItemClicked(QTreeWidgetItem* srcItem, const QPoint& pos, int col)
{
    if (srcItem && col == ExportColumn)
        showMenu(static_cast<OxUvSettingsListViewItem*>(srcItem), pos, ExportColumn);
}

void OxUvSettingsListView::showMenu(OxUvSettingsListViewItem* srcItem, QPoint pos, int)
{
    if (!srcItem || !srcItem->getGeometry())
        return;
    OxQ3PopupMenu menu(this);
    for (int set = 0; set < srcItem->getNumUvSets(); ++set) {
        const OxMap* uvs = srcItem->getUvSet(set);
        const QString label = uvs ? uvs->getLabel() : QString();
        menu.insertItem(label.isEmpty() ? tr("%1: unnamed").arg(set) : label, set);
    }
    const int chosen = menu.chooseId(pos);
    if (chosen >= 0)
        select(chosen);
}

void OxUvSettingsListView::select(int menuId)
{
    if (auto* row = static_cast<OxUvSettingsListViewItem*>(currentItem()))
        row->setExportUvSet(menuId);
}

void OxUvSettingsListView::lodLevelChanged(OxNode* srcNode, int lodLevel)
{
    if (OxUvSettingsListViewItem* row = findRow(srcNode))
        row->setFacetSet(lodLevel);
}
