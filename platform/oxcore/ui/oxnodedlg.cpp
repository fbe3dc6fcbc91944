/*
 * Builds a tree of the scene's nodes once, in the constructor, starting from the root nodes and
 * descending through addNodeItem(). Branches without a choosable node are left out, and ancestors
 * kept only for placing are made unselectable. The tree's selection is the sole record of the
 * choice: selectNode() writes it and the getters read it back. Later changes to the scene are not
 * followed.
 */
#include "oxnodedlg.h"

#include "oxnode.h"
#include "oxscene.h"

#include <QHeaderView>
#include <QPointer>
#include <QTreeWidget>

namespace {
const int kNodeRole = Qt::UserRole + 1;

OxNode* nodeOfItem(const QTreeWidgetItem* item)
{
    // Stored as QObject*, so it is read back as that type and then cast; a missing item or value
    // gives null.
    return item ? qobject_cast<OxNode*>(item->data(0, kNodeRole).value<QObject*>()) : nullptr;
}
} // namespace

OxNodeDlg::OxNodeDlg(QWidget* parent, OxNode* node, const QString& className, bool includeHidden, int selectionMode,
                     const NodeFilter& filter)
    : OxBasicDialog(parent, QStringLiteral("OxNodeDlg")), m_tree(new QTreeWidget), m_className(className),
      m_includeHidden(includeHidden), m_filter(filter)
{
    m_tree->setObjectName(QStringLiteral("NodeList"));
    m_tree->setColumnCount(1);
    m_tree->setHeaderLabels({tr("Nodes")});
    m_tree->header()->hide();
    // Any value other than MultiSelection gives single selection.
    m_tree->setSelectionMode(selectionMode == MultiSelection ? QAbstractItemView::ExtendedSelection
                                                             : QAbstractItemView::SingleSelection);
    addWidget(m_tree, 1);
    for (int i = 0; oxScene && i < oxScene->getNumNodes(); ++i) {
        OxNode* root = oxScene->getNode(i);
        if (root->isRootNode())
            addNodeItem(root, nullptr);
    }
    m_tree->expandAll();
    selectNode(node);
}

OxNodeDlg::~OxNodeDlg() = default;

// Returns the item unattached, or null if nothing in the branch can be chosen. The caller adds a
// child to its parent; only a top-level item is added to the tree here.
QTreeWidgetItem* OxNodeDlg::addNodeItem(OxNode* node, QTreeWidgetItem* parent)
{
    // Leaves out the whole subtree, including visible nodes below the hidden one.
    if (!m_includeHidden && node->isHidden())
        return nullptr;
    const bool choosable = node->inherits(m_className) && (!m_filter || m_filter(node));
    auto* item = new QTreeWidgetItem(QStringList(node->getLabel()));
    item->setData(0, kNodeRole, QVariant::fromValue<QObject*>(node));
    if (!choosable)
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    bool keep = choosable;
    for (int i = 0; i < node->getNumNodeChildren(); ++i) {
        if (QTreeWidgetItem* child = addNodeItem(node->getNodeChild(i), item)) {
            item->addChild(child);
            keep = true;
        }
    }
    // No child was attached in this case, so deleting the item alone is enough.
    if (!keep) {
        delete item;
        return nullptr;
    }
    // Counts choosable nodes only, not the ancestors shown around them, because isEmpty() relies
    // on it.
    m_choices += choosable ? 1 : 0;
    if (!parent)
        m_tree->addTopLevelItem(item);
    return item;
}

bool OxNodeDlg::isEmpty() const
{
    return m_choices == 0;
}

OxNode* OxNodeDlg::getNode() const
{
    const QList<OxNode*> nodes = getSelectedNodes();
    // value() gives null for an empty list, where indexing would be invalid.
    return nodes.value(0);
}

QList<OxNode*> OxNodeDlg::getSelectedNodes() const
{
    QList<OxNode*> nodes;
    // In tree order, not in the order of clicks.
    for (QTreeWidgetItemIterator it(m_tree, QTreeWidgetItemIterator::Selected); *it; ++it)
        if (OxNode* node = nodeOfItem(*it))
            nodes << node;
    return nodes;
}

void OxNodeDlg::selectNode(OxNode* node)
{
    // In single selection the old choice goes even if `node` is not in the tree. In
    // multi-selection it stays, and `node` is added to it.
    if (!node || m_tree->selectionMode() == QAbstractItemView::SingleSelection)
        m_tree->clearSelection();
    // Visits selectable items only, so an ancestor shown for placing cannot become the choice.
    for (QTreeWidgetItemIterator it(m_tree, QTreeWidgetItemIterator::Selectable); *it; ++it)
        if (node && nodeOfItem(*it) == node) {
            (*it)->setSelected(true);
            m_tree->scrollToItem(*it);
        }
}
