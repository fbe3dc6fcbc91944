/*
 * Provides the three-column list and the walk over the scene that fills it, leaving to subclasses
 * which nodes become rows. fillFromScene sends figures to addSkeleton and other accepted nodes
 * through addNode to addRow, with the geometry found by getNodeGeometry.
 */
#include "oxscenesettingslistview.h"

#include "oxgeometry.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

OxSceneSettingsListView::OxSceneSettingsListView(QWidget* parent, const QString& name) : QTreeWidget(parent)
{
    setObjectName(name);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setHeaderLabels({tr("Node"), tr("Scene"), tr("Export")});
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This must follow the call for all sections, which would otherwise overwrite it: the first
    // two columns fit their contents and the export column takes the rest.
    header()->setSectionResizeMode(ExportColumn, QHeaderView::Stretch);
}

void OxSceneSettingsListView::fillFromScene()
{
    // Clearing comes before the scene test, so without a scene the list ends up empty instead of
    // showing old rows. It also deletes the row items, so pointers to them must not be kept across
    // a refill.
    clear();
    if (!oxScene)
        return;
    for (QListIterator<OxNode*> it = oxScene->nodeListIterator(); it.hasNext();) {
        OxNode* node = it.next();
        // A bone gets no row of its own; its figure is offered as a whole below.
        if (node->inherits("OxBone"))
            continue;
        if (auto* skeleton = qobject_cast<OxSkeleton*>(node)) {
            addSkeleton(skeleton);
            continue;
        }
        // The test goes by class name through the meta-object, so classes derived from these are
        // left out too.
        if (node->inherits("OxCamera") || node->inherits("OxWarpen") || node->inherits("OxWarpenBase") ||
            node->inherits("OxWarpenZone"))
            continue;
        addNode(node);
    }
}

int OxSceneSettingsListView::addNode(OxNode* node)
{
    return addRow(node, getNodeGeometry(node));
}

OxGeometry* OxSceneSettingsListView::getNodeGeometry(OxNode* node)
{
    // Each link is tested before the next is followed, so a node without an object or current
    // shape yields null, which addRow has to cope with.
    if (!node || !node->getObject() || !node->getObject()->getCurrentShape())
        return nullptr;
    return node->getObject()->getCurrentShape()->getGeometry();
}

void OxSceneSettingsListView::placeOnPage(QWidget* page, const QString& caption, OxSceneSettingsListView* list)
{
    const int margin = page->style()->pixelMetric(QStyle::PM_CustomBase, nullptr, page);
    // The grid installs itself as the page's layout, so the page must not have one yet.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(margin);
    grid->addWidget(new QLabel(caption, page), 0, 0, 1, 3);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(margin);
    row->addWidget(list);
    grid->addLayout(row, 1, 0, 1, 3);
}

QString OxSceneSettingsListView::columnText(const QString& text)
{
    // Code that reads a column text back has to allow for these blanks; it will not equal the
    // plain label.
    return text + QStringLiteral("  ");
}
