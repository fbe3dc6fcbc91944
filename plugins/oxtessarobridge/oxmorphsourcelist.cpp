/*
 * Manages the list of morph sources and runs them. Files enter by addFile, directly or from a
 * drop, and received meshes by addMesh; each becomes a top-level row that carries its own option
 * set. Clicks, context menus and pose drops are handed on to the option row under the pointer.
 * createMorphs then walks the top-level rows in order, so moving a row changes when its source is
 * run.
 */
#include "oxmorphsourcelist.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxgeometryimporter.h"
#include "oximportmgr.h"
#include "oxmessagebox.h"
#include "oxmorphmeshitem.h"
#include "oxmorphposeitem.h"
#include "oxq3popupmenu.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtsharedpointer.h"
#include "oxvertexmesh.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QUrl>
#include <memory>

namespace {
const QString uriListType = QStringLiteral("text/uri-list");

// The local paths of a drop; empty when any of its addresses is no local file.
QStringList localPaths(const QMimeData* data)
{
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        paths << url.toLocalFile();
    }
    return paths;
}

QWidget* dialogParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

bool isGeometryFile(const QString& path)
{
    if (!oxApp || !oxApp->getImportMgr())
        return false;
    // The importer is made only to test its type, and the unique_ptr deletes it again. A null
    // result fails the cast and counts as no geometry file.
    const std::unique_ptr<OxImporter> importer(oxApp->getImportMgr()->findImporter(path));
    return dynamic_cast<OxGeometryImporter*>(importer.get()) != nullptr;
}
} // namespace

OxMorphSourceList::OxMorphSourceList(QWidget* parent, const QString& name) : QTreeWidget(parent)
{
    setObjectName(name);
    setColumnCount(2);
    setHeaderLabels({tr("Item"), tr("Value")});
    setRootIsDecorated(true);
    setSortingEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(true);
    // The option labels stand indented up to four levels deep: keep them readable.
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setSectionsClickable(false);
    setSelectionMode(ExtendedSelection);
    // Option rows begin their edits themselves (a click on the current row, or editValue).
    setEditTriggers(NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives viewport coordinates, which itemAt and columnAt expect, but a menu needs a
    // screen position, hence the mapping through the viewport.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showContextMenu(itemAt(pos), viewport()->mapToGlobal(pos), columnAt(pos.x())); });
    // A click on a source row fails the cast and does nothing more here.
    connect(this, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* item) {
        if (auto* row = dynamic_cast<OxMorphSourceItem*>(item))
            row->activate();
    });
    setMinimumSize(400, 400);
}

void OxMorphSourceList::addFile(const QString& path)
{
    // The cast holds because leadingFileRows counts only rows of the file type. Paths are compared
    // as plain text, so two spellings of one file count as different.
    for (int i = 0; i < leadingFileRows(); ++i)
        if (static_cast<OxMorphFileItem*>(topLevelItem(i))->options()->getFilename() == path) {
            OxMessageBox::warning(dialogParent(), tr("File already selected"),
                                  tr("The file \"%1\" is already in the list, it will not be added again.").arg(path),
                                  QMessageBox::Ok);
            return;
        }
    new OxMorphFileItem(this, path);
}

void OxMorphSourceList::addFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        addFile(path);
}

OxMorphMeshItem* OxMorphSourceList::addMesh(OxVertexMesh* geometry, OxNode* node)
{
    return new OxMorphMeshItem(this, geometry, node);
}

void OxMorphSourceList::removeSelected()
{
    // Counts down because a deleted row shifts the ones below it, which would make an upward loop
    // skip rows.
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        if (topLevelItem(i)->isSelected())
            delete topLevelItem(i);
}

void OxMorphSourceList::moveSelected(bool up)
{
    const int count = topLevelItemCount();
    if (up) {
        // Instead of moving the block, this moves the unselected row above it down past it. With
        // A, B, C and B and C selected, i = 0 gives B, A, C and i = 1 gives B, C, A. A block
        // already at the top has no such row and stays.
        for (int i = 0; i + 1 < count; ++i)
            if (topLevelItem(i + 1)->isSelected() && !topLevelItem(i)->isSelected())
                moveRow(i, i + 1);
        return;
    }
    // The mirror case runs from the bottom: with A and B selected in A, B, C, i = 1 gives A, C, B
    // and i = 0 gives C, A, B.
    for (int i = count - 2; i >= 0; --i)
        if (topLevelItem(i)->isSelected() && !topLevelItem(i + 1)->isSelected())
            moveRow(i, i + 1);
}

void OxMorphSourceList::moveRow(int from, int to)
{
    QTreeWidgetItem* row = topLevelItem(from);
    // Selection and expansion belong to the view and are lost when the row is taken out, so they
    // are read before and restored after the insertion.
    const bool selected = row->isSelected();
    const bool expanded = row->isExpanded();
    takeTopLevelItem(from);
    // The callers pass `to` as from + 1, which is still a valid insert position after the removal,
    // at most the end of the list.
    insertTopLevelItem(to, row);
    row->setSelected(selected);
    row->setExpanded(expanded);
}

int OxMorphSourceList::leadingFileRows() const
{
    int rows = 0;
    // Stops at the first mesh row: file, file, mesh, file gives 2, not 3.
    while (rows < topLevelItemCount() && topLevelItem(rows)->type() == OxMorphFileItem::Rtti)
        ++rows;
    return rows;
}

void OxMorphSourceList::showContextMenu(QTreeWidgetItem* item, const QPoint& pos, int col)
{
    if (!item)
        return;
    if (item->type() == OxMorphFileItem::Rtti) {
        if (!isEnabled())
            return;
        OxQ3PopupMenu menu(this);
        menu.insertItem(tr("Save Object Configuration.."), 0);
        menu.addSeparator();
        menu.insertItem(tr("Cancel"), 1);
        if (menu.chooseId(pos) == 0)
            emit saveObject();
        return;
    }
    if (auto* row = dynamic_cast<OxMorphSourceItem*>(item)) {
        // The row decides what the request means: a menu of its own or the inline edit of the
        // column.
        row->editValue(pos, col);
        return;
    }
    qWarning("Invalid list item found in OxMorphSourceList!");
}

void OxMorphSourceList::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends move and drop events only after the enter event is accepted, so both apply the same
    // test.
    dragMoveEvent(event);
}

void OxMorphSourceList::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(uriListType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OxMorphSourceList::dropEvent(QDropEvent* event)
{
    if (dropFiles(event->mimeData(), event->pos()))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool OxMorphSourceList::dropFiles(const QMimeData* data, const QPoint& pos)
{
    // One address that is not a local file empties the list, so a drop mixing files with a web
    // address is refused as a whole.
    const QStringList paths = data->hasFormat(uriListType) ? localPaths(data) : QStringList();
    if (paths.isEmpty())
        return false;
    auto* row = dynamic_cast<OxMorphSourceItem*>(itemAt(pos));
    // The kind check makes the cast below valid. A "Pose:" row that takes no drops at the moment
    // falls through, and the files are treated as new sources.
    if (row && row->itemType() == OxMorphSourceItem::PoseKind && (row->flags() & Qt::ItemIsDropEnabled)) {
        static_cast<OxMorphPoseItem*>(row)->dropped(data);
        // The drop counts as handled even when the row turns the file down, since it shows its own
        // warning.
        return true;
    }
    QString rejected;
    // Good files are added even when others fail; the failures are gathered into one message
    // instead of a box per file.
    for (const QString& path : paths) {
        if (isGeometryFile(path))
            addFile(path);
        else
            rejected += QStringLiteral("\n\t%1").arg(path);
    }
    if (!rejected.isEmpty())
        OxMessageBox::warning(dialogParent(), tr("Error loading files"),
                              tr("Some Files dropped in the Quillen could not be imported:") + rejected, QMessageBox::Ok);
    return true;
}

QList<OxNode*> OxMorphSourceList::selectedNodes(int nodeMode) const
{
    QList<OxNode*> nodes;
    for (QListIterator<OxNode*> selected = oxScene->selectedNodeListIterator(); selected.hasNext();)
        nodes << selected.next();
    if (nodeMode != 0 || nodes.isEmpty())
        return nodes;
    // In mode 0 only the first selected node counts: if it is a bone, its figure takes its place.
    // The result is that figure followed by its bones, and the rest of the selection is dropped.
    // Without a figure the selection is used as it is.
    OxNode* first = nodes.first()->getSkeleton() ? nodes.first()->getSkeleton() : nodes.first();
    auto* figure = qobject_cast<OxSkeleton*>(first);
    if (!figure)
        return nodes;
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    nodes = {figure};
    for (OxBone* bone : bones)
        nodes << bone;
    return nodes;
}

void OxMorphSourceList::createMorphs(const OxFileIOSettings* settings, int nodeMode, OxMorphLoadLog* log)
{
    const QList<OxNode*> nodes = selectedNodes(nodeMode);
    // The step count covers the leading file rows only: 3 files and 20 nodes make 60 steps,
    // however many mesh rows follow.
    oxApp->startProgress(tr("Creating Morphs"), leadingFileRows() * nodes.size(), false, false);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (item->type() != OxMorphFileItem::Rtti && item->type() != OxMorphMeshItem::Rtti)
            break;
        // Valid for both types let through above, since OxMorphMeshItem derives from
        // OxMorphFileItem.
        OxQuillen* options = static_cast<OxMorphFileItem*>(item)->options();
        // The pose has to be loaded before this source's morphs are made; if that fails, only this
        // source is skipped.
        if (!options->loadPoseFile())
            continue;
        if (item->type() == OxMorphMeshItem::Rtti) {
            auto* mesh = static_cast<OxMorphMeshItem*>(item);
            // Nothing to make without the received geometry or its node.
            if (!mesh->geometry() || !mesh->targetNode())
                continue;
            // A received mesh brings its own target, so nodeMode and the selection play no part; a
            // figure is replaced by its bones.
            QList<OxNode*> targets;
            if (auto* figure = qobject_cast<OxSkeleton*>(mesh->targetNode())) {
                QList<OxBone*> bones;
                figure->getAllBones(bones);
                for (OxBone* bone : bones)
                    targets << bone;
            } else {
                targets << mesh->targetNode();
            }
            const OxTSharedPointer<OxVertexMesh> held(mesh->geometry());
            options->createMorphsForNodes(held.get(), QListIterator<OxNode*>(targets), log);
        } else if (nodeMode == 2) {
            // Mode 2 reads the primary selection directly; `nodes` served only for the step count.
            options->loadMorphForNode(settings, oxScene->getPrimarySelection(), log);
        } else {
            options->loadMorphForNodes(settings, QListIterator<OxNode*>(nodes), log);
        }
    }
    // Skipped sources use continue and the early end uses break, so the progress started above is
    // closed in those cases too.
    oxApp->finishProgress();
}
