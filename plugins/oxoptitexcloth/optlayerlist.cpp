/*
 * Lists the scene's garments in layer order and keeps that list in step with nodes added, removed,
 * loaded and selected. The order is not stored here: sorting compares the layer ranges in the
 * garments' node data, so code that changes layers must sort again. While a load or import runs,
 * new garments wait in m_pending; when it ends they are shifted as one block above the listed ones
 * and given rows. Selection runs both ways between list and scene, with the list's signals blocked
 * on the way in to stop the loop.
 */
#include "optlayerlist.h"

#include "optclothnodedata.h"
#include "optlayerlistitem.h"
#include "oxapp.h"
#include "oximportmgr.h"
#include "oxnode.h"
#include "oxproperty.h"
#include "oxscene.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>
#include <climits>

namespace {

bool hasNodeData(const OxNode* node)
{
    return OptClothNodeData::find(node) != nullptr;
}

} // namespace

OptLayerList::OptLayerList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderLabels({tr("Cloth Item"), tr("Figure")});
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMinimumHeight(85);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    updateList();
    if (oxScene) {
        connect(oxScene, &OxScene::nodeAdded, this, &OptLayerList::nodeAdded);
        connect(oxScene, &OxScene::nodeRemoved, this, &OptLayerList::nodeRemoved);
        connect(oxScene, &OxScene::sceneLoadStarting, this, &OptLayerList::sceneLoadStarting);
        // Queued: the loaded garments bind to the engine, which gives them
        // their layers, in their own answer to the same signal.
        connect(oxScene, &OxScene::sceneLoaded, this, &OptLayerList::sceneLoaded, Qt::QueuedConnection);
        connect(oxScene, &OxScene::primarySelectionChanged, this, &OptLayerList::sceneSelectionChanged);
        // A clear deletes the nodes without removing them one by one: none
        // held back may outlive it.
        connect(oxScene, &OxScene::sceneClearStarting, this, [this] { m_pending.clear(); });
    }
    if (OxImportMgr* imports = oxApp ? oxApp->getImportMgr() : nullptr) {
        connect(imports, &OxImportMgr::fileImportStarting, this, &OptLayerList::sceneLoadStarting);
        connect(imports, &OxImportMgr::fileImported, this, &OptLayerList::sceneLoaded, Qt::QueuedConnection);
    }
    connect(this, &QTreeWidget::itemSelectionChanged, this, &OptLayerList::listSelectionChanged);
}

QSize OptLayerList::sizeHint() const
{
    const QSize hint = QTreeWidget::sizeHint();
    // Asks for no more than the minimum height; the expanding size policy still lets the list grow
    // into free space.
    return {hint.width(), std::min(hint.height(), minimumHeight())};
}

QList<OptLayerListItem*> OptLayerList::rows() const
{
    QList<OptLayerListItem*> result;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->type() == OptLayerListItem::RowType)
            result.append(static_cast<OptLayerListItem*>(topLevelItem(i)));
    return result;
}

void OptLayerList::sortRows()
{
    // Descending, so the garment with the highest layers comes first.
    sortItems(0, Qt::DescendingOrder);
}

void OptLayerList::getLayerOrder(QList<OxNode*>& nodes)
{
    sortRows();
    // Appends to the caller's list without clearing it, and skips rows whose node is gone.
    for (const OptLayerListItem* row : rows())
        if (row->getNode())
            nodes.append(row->getNode());
}

OptLayerListItem* OptLayerList::findRow(const OxNode* node) const
{
    for (OptLayerListItem* row : rows())
        if (row->getNode() == node)
            return row;
    return nullptr;
}

void OptLayerList::watchFitTo(OxNode* node, bool watch)
{
    OxProperty* fitTo = node->findProperty(QStringLiteral("Fit to"));
    if (!fitTo)
        return;
    // updateList passes garments that are already watched; the unique connection keeps one change
    // from refreshing the text several times.
    if (watch)
        connect(fitTo, &OxProperty::currentValueChanged, this, &OptLayerList::refreshListText, Qt::UniqueConnection);
    else
        disconnect(fitTo, &OxProperty::currentValueChanged, this, &OptLayerList::refreshListText);
}

void OptLayerList::nodeAdded(OxNode* node)
{
    if (!hasNodeData(node))
        return;
    // A garment added during a load has no final layers yet, so it gets its row in sceneLoaded.
    if (m_loading) {
        m_pending.append(node);
        return;
    }
    new OptLayerListItem(this, node);
    sortRows();
    watchFitTo(node, true);
}

void OptLayerList::nodeRemoved(OxNode* node)
{
    if (!hasNodeData(node))
        return;
    if (m_loading)
        m_pending.removeAll(node);
    // A garment still held back has no row; deleting the null result does nothing.
    delete findRow(node);
    sortRows();
    watchFitTo(node, false);
}

void OptLayerList::sceneLoadStarting()
{
    m_loading = true;
}

void OptLayerList::sceneLoaded()
{
    // Must be reset before the loop below, or nodeAdded would put the garments back into
    // m_pending.
    m_loading = false;
    if (m_pending.isEmpty()) {
        sortRows();
        return;
    }
    int top = 0;
    for (const OptLayerListItem* row : rows()) {
        int low = 0, high = 0;
        if (OptLayerListItem::layerRange(row->getNode(), low, high))
            top = std::max(top, high);
    }
    // Leaves nine free layers above the highest one in use: a top of 25 gives a base of 35. With
    // no layers in use, numbering starts at 1.
    const int base = top > 0 ? top + 10 : 1;
    int lowest = INT_MAX;
    for (const OxNode* node : qAsConst(m_pending)) {
        int low = INT_MAX, high = 0;
        if (OptLayerListItem::layerRange(node, low, high))
            lowest = std::min(lowest, low);
    }
    const QList<OxNode*> pending = m_pending;
    m_pending.clear();
    for (OxNode* node : pending) {
        OptClothNodeData* data = OptClothNodeData::find(node);
        if (!data)
            continue;
        // One shift for all the newcomers keeps their order and gaps. With base 35 and lowest 3,
        // ranges 3 to 5 and 8 to 8 move by 32, to 35 to 37 and 40 to 40. INT_MAX means that none
        // of them has a layer range, so nothing is shifted.
        if (lowest != INT_MAX)
            data->shiftLayers(base - lowest);
        nodeAdded(node);
    }
    sortRows();
}

void OptLayerList::updateList()
{
    clear();
    for (int i = 0; oxScene && i < oxScene->getNumNodes(); ++i)
        nodeAdded(oxScene->getNode(i));
    sortRows();
}

void OptLayerList::repackList(const QList<OxNode*>& nodes)
{
    int next = 1;
    // The list runs from top to bottom, so it is walked backwards to give the bottom garment layer
    // 1. With A at 4 to 6 above B at 2 to 2, B moves to 1 and A to 11 to 13.
    for (auto node = nodes.crbegin(); node != nodes.crend(); ++node) {
        int low = 0, high = 0;
        if (!OptLayerListItem::layerRange(*node, low, high))
            continue;
        // layerRange succeeded, so the node data is known to exist here.
        OptClothNodeData::find(*node)->shiftLayers(next - low);
        next += high - low + 10;
    }
    sortRows();
    refreshListText();
}

void OptLayerList::refreshListText()
{
    for (OptLayerListItem* row : rows())
        row->refreshText();
}

void OptLayerList::listSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // An empty selection leaves the scene's selection as it is.
    if (selected.isEmpty() || selected.first()->type() != OptLayerListItem::RowType || !oxScene)
        return;
    OxNode* node = static_cast<OptLayerListItem*>(selected.first())->getNode();
    if (!node)
        return;
    // Choosing a row replaces the scene's whole selection with that one garment.
    oxScene->selectAllNodes(false);
    oxScene->selectNode(node);
    oxScene->setPrimarySelection(node);
}

void OptLayerList::sceneSelectionChanged(OxNode* node)
{
    // Without the block, selecting a row here would call listSelectionChanged, which would reduce
    // a selection of several scene nodes to one.
    const QSignalBlocker blocker(this);
    clearSelection();
    if (!hasNodeData(node))
        return;
    for (OptLayerListItem* row : rows())
        if (row->getNode() == node)
            row->setSelected(true);
}
