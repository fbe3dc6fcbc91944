/*
 * Builds a two-level tree of cloth nodes and their panel materials, and keeps row and material
 * selection in step both ways. A user's selection runs through rowSelectionChanged to the
 * materials; a selection made elsewhere runs through updateListSelection to followMaterial, whose
 * flag stops it from coming back. The node slots hook an object's material-list signal to
 * setupList, which rebuilds the tree from the scene. The popup and docked lists share this code
 * and differ in when they fill and hide.
 */
#include "optpanellistview.h"

#include "optclothnodedata.h"
#include "optpanellistviewitem.h"
#include "optpanellistviewnodeitem.h"
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSet>

OptPanelListView::OptPanelListView() : QTreeWidget(oxApp ? oxApp->getInterface() : nullptr), m_popup(true)
{
    setWindowFlags(Qt::Popup);
    setUp();
}

OptPanelListView::OptPanelListView(QWidget* parent) : QTreeWidget(parent), m_popup(false)
{
    setUp();
    setupList();
}

void OptPanelListView::setUp()
{
    setObjectName(QStringLiteral("OptPanelListView"));
    setHeaderLabels({tr("Panels")});
    setIndentation(10);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    header()->hide();
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // This signal carries the changed rows, which itemSelectionChanged does not; the latter only
    // serves to close the popup.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &OptPanelListView::rowSelectionChanged);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &OptPanelListView::listSelectionChanged);
}

void OptPanelListView::setupList()
{
    // Deletes the rows, so no row pointer may be kept across a call.
    clear();
    for (int i = 0; oxScene && i < oxScene->getNumNodes(); ++i) {
        const OxNode* node = oxScene->getNode(i);
        if (!OptClothNodeData::find(node))
            continue;
        auto* nodeRow = new OptPanelListViewNodeItem(this, node);
        const OxShape* shape = node->getObject() ? node->getObject()->getCurrentShape() : nullptr;
        for (int m = 0; shape && m < shape->getNumMaterials(); ++m) {
            OxMaterial* material = shape->getMaterial(m);
            if (!material || !material->findDataItem(QStringLiteral("OPanelData")))
                continue;
            auto* row = new OptPanelListViewItem(nodeRow, material);
            // A new row starts unselected; followMaterial marks it without selecting the material
            // again.
            if (material->isSelected())
                row->followMaterial(true);
        }
    }
    sortItems(0, Qt::AscendingOrder);
}

void OptPanelListView::updateListSelection()
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* nodeRow = topLevelItem(i);
        for (int c = 0; c < nodeRow->childCount(); ++c) {
            // The cast holds because setupList puts only OptPanelListViewItem rows under a node
            // row.
            auto* row = static_cast<OptPanelListViewItem*>(nodeRow->child(c));
            const OxMaterial* material = row->getMaterial();
            if (material && row->isSelected() != material->isSelected())
                row->followMaterial(material->isSelected());
        }
    }
    viewport()->update();
}

void OptPanelListView::nodeAdded(OxNode* node)
{
    // The unique connection keeps a node that is announced twice from being hooked twice.
    connect(node, &OxNode::objectChanged, this, &OptPanelListView::switchObject, Qt::UniqueConnection);
    if (OxObject* object = node->getObject()) {
        connect(object, &OxObject::materialListChanged, this, &OptPanelListView::setupList, Qt::UniqueConnection);
        setupList();
    }
}

void OptPanelListView::nodeRemoved(OxNode* node)
{
    disconnect(node, nullptr, this, nullptr);
    if (OxObject* object = node->getObject()) {
        disconnect(object, nullptr, this, nullptr);
        setupList();
    }
}

// Moves the material-list connection to the new object, so the replaced one no longer triggers
// rebuilds.
void OptPanelListView::switchObject(OxNode*, OxObject* prior, OxObject* current)
{
    if (prior)
        disconnect(prior, nullptr, this, nullptr);
    if (current)
        connect(current, &OxObject::materialListChanged, this, &OptPanelListView::setupList, Qt::UniqueConnection);
}

void OptPanelListView::listSelectionChanged()
{
    if (m_popup)
        hide();
}

void OptPanelListView::showPopupAt(int x, int y, int width, int height)
{
    if (!m_popup)
        return;
    move(x, y);
    resize(width, height);
    show();
}

// A garment's row selects or deselects all its panels (those that the same
// change selects stay selected); a panel's row its material.
void OptPanelListView::rowSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Changes are gathered here and applied after both passes, so no material is touched while the
    // rows are still being worked through.
    QList<QPair<OxMaterial*, bool>> changes;
    QSet<const QTreeWidgetItem*> chosen;
    for (const QModelIndex& index : selected.indexes())
        chosen.insert(itemFromIndex(index));
    const auto collect = [this, &changes, &chosen](const QItemSelection& rows, bool on) {
        for (const QModelIndex& index : rows.indexes()) {
            QTreeWidgetItem* item = itemFromIndex(index);
            if (item->type() == OptPanelListViewItem::RowType) {
                const auto* row = static_cast<OptPanelListViewItem*>(item);
                // A syncing row is only copying its material's state, or is being set by its
                // garment's row below, so it adds no change of its own.
                if (!row->isSyncing())
                    changes.append({row->getMaterial(), on});
                continue;
            }
            for (int c = 0; c < item->childCount(); ++c) {
                auto* row = static_cast<OptPanelListViewItem*>(item->child(c));
                // Clicking one panel while its garment's row is selected deselects the garment and
                // selects the panel in the same change. Without this test the garment's pass would
                // clear the clicked row again.
                if (!on && chosen.contains(row))
                    continue;
                // This sets off a nested rowSelectionChanged that skips the row as syncing, so the
                // material's change is added here by hand.
                row->followMaterial(on);
                changes.append({row->getMaterial(), on});
            }
        }
    };
    // Deselections go first because the changes are applied in order: a material found in both
    // passes ends up selected.
    collect(deselected, false);
    collect(selected, true);
    for (const auto& change : qAsConst(changes))
        if (change.first && change.first->isSelected() != change.second)
            change.first->select(change.second);
}

void OptPanelListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    // A release on empty space need not change the selection, so listSelectionChanged can't be
    // relied on to close the popup.
    if (m_popup && !itemAt(event->pos()))
        hide();
}

void OptPanelListView::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    if (m_popup)
        hide();
}
