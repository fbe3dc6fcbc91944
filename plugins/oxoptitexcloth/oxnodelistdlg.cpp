/*
 * Shows the scene's node hierarchy as a checkable tree under an "Everything" row and reports which
 * nodes are switched on. The constructor builds the widgets first and then fills the tree, since
 * the rows need the list widget. Branches without a shape are dropped while filling, so such nodes
 * can't be chosen. The results are read from the rows' states when asked for, not collected while
 * the user clicks.
 */
#include "oxnodelistdlg.h"

#include "optmultinodelistitem.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstyle.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The style's picture of the What's-This button.
constexpr int kWhatsThisPixmap = 72;
constexpr int kMinimumButtonWidth = 75;

bool hasShape(const OxNode* node)
{
    const OxObject* object = node->getObject();
    return object && object->getNumShapes() > 0;
}

// The node's row and its children's; false (the row deleted) when neither
// the node nor anything below it has a shape.
bool addNodeRow(QTreeWidgetItem* parent, OxNode* node, const QList<OxNode*>& chosen)
{
    // The row is created before it is known whether it stays, because the children's rows need it
    // as their parent.
    auto* item = new OptMultiNodeListItem(parent, node, qobject_cast<OxSkeleton*>(node) != nullptr);
    if (chosen.contains(node))
        item->setState(OxQ3CheckListItem::On);
    bool kept = hasShape(node);
    // The recursive call stands before `|| kept` on purpose: the other way round, short-circuiting
    // would skip the remaining children as soon as one had been kept. A group without a shape but
    // with one shaped child ends up true and keeps its row.
    for (int i = 0; i < node->getNumNodeChildren(); ++i)
        kept = addNodeRow(item, node->getNodeChild(i), chosen) || kept;
    // By now the rows of the children are gone too, as each returned false. Deleting a
    // QTreeWidgetItem also takes it out of its parent.
    if (!kept)
        delete item;
    return kept;
}

} // namespace

struct OxNodeListDlg::Private {
    QToolButton* whatsThis = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* cancel = nullptr;
    QTreeWidget* list = nullptr;
    QList<OxNode*> nodes;
    OptMultiNodeListItem* everything = nullptr;
};

OxNodeListDlg::OxNodeListDlg(QWidget* parent, const QList<OxNode*>& chosen, bool everything)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint), d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("OxNodeDlg"));
    setModal(true);
    setSizeGripEnabled(true);
    d->nodes = chosen;
    buildLayout();
    fillTree(chosen, everything);
    resize(sizeHint());
}

OxNodeListDlg::~OxNodeListDlg() = default;

void OxNodeListDlg::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    const int margin = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::MarginMetric));
    // A style that gives no positive margin leaves the layout at Qt's defaults.
    if (margin > 0) {
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->setSpacing(margin);
    }
    d->list = new QTreeWidget(this);
    d->list->setObjectName(QStringLiteral("NodeList"));
    d->list->setColumnCount(1);
    d->list->setHeaderLabels({tr("Nodes")});
    d->list->setIndentation(10);
    d->list->setRootIsDecorated(true);
    d->list->setHeaderHidden(true);
    d->list->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(d->list);

    auto* bar = new QGroupBox(this);
    bar->setFlat(true);
    auto* row = new QHBoxLayout(bar);
    d->whatsThis = new QToolButton(bar);
    d->whatsThis->setObjectName(QStringLiteral("WhatsThis"));
    d->whatsThis->setIcon(QIcon(style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + kWhatsThisPixmap))));
    // Without an application, action manager or matching action, the button is still shown but is
    // connected to nothing.
    OxActionMgr* actions = oxApp ? oxApp->getActionMgr() : nullptr;
    if (OxAction* help = actions ? actions->findAction(QStringLiteral("OxWhatsThisAction")) : nullptr)
        connect(d->whatsThis, &QToolButton::clicked, help, &QAction::trigger);
    row->addWidget(d->whatsThis);
    row->addStretch();
    d->accept = new QPushButton(tr("&Accept"), bar);
    d->accept->setObjectName(QStringLiteral("AcceptDialog"));
    d->cancel = new QPushButton(tr("&Cancel"), bar);
    d->cancel->setObjectName(QStringLiteral("CancelDialog"));
    for (QPushButton* button : {d->accept, d->cancel}) {
        button->setMinimumWidth(kMinimumButtonWidth);
        row->addWidget(button);
    }
    connect(d->accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(d->cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(bar);
}

void OxNodeListDlg::fillTree(const QList<OxNode*>& chosen, bool everything)
{
    // The top row carries a null node, which is how getChosenNodes() tells it from the rows of
    // real nodes.
    d->everything = new OptMultiNodeListItem(d->list, nullptr, true);
    d->everything->setText(0, tr("Everything"));
    d->everything->setExpanded(true);
    if (oxScene)
        for (OxNode* node : oxScene->getNodeList())
            if (!node->getNodeParent())
                addNodeRow(d->everything, node, chosen);
    // This has to wait until the rows exist. Either the top row is switched on, or the tree is
    // worked out from the states that addNodeRow() set for the chosen nodes.
    if (everything)
        d->everything->changeState(OxQ3CheckListItem::On);
    else
        d->everything->workOutTree();
    // Sorting is turned on after filling, so that rows aren't re-sorted while they are being
    // inserted.
    d->list->setSortingEnabled(true);
    d->list->sortByColumn(0, Qt::AscendingOrder);
}

QTreeWidget* OxNodeListDlg::getListView() const
{
    return d->list;
}

OptMultiNodeListItem* OxNodeListDlg::getEverythingItem() const
{
    return d->everything;
}

void OxNodeListDlg::getChosenNodes(QList<OxNode*>& out) const
{
    // Earlier contents of the list are discarded. The nodes come in the tree's sorted order,
    // parents before their children, and not in the order of the list given to the constructor. A
    // node chosen there that got no row is missing from the result.
    out.clear();
    for (QTreeWidgetItemIterator it(d->list); *it; ++it) {
        const auto* item = dynamic_cast<const OptMultiNodeListItem*>(*it);
        if (item && item->getNode() && item->isOn())
            out.append(item->getNode());
    }
}

bool OxNodeListDlg::isEverythingChosen() const
{
    return d->everything && d->everything->isOn();
}
