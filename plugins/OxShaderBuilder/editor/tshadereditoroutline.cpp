/*
 * Turns drags and menu choices on a category tree into folder and shader file changes on disk. A
 * row carries a definition pointer, from which folderOf gets the directory. A drop passes through
 * dropTarget, which decides whether the row may take the shader, and then dropShader, which moves
 * or copies both file and definition. The menu stores the current row's definition in
 * m_menuFolder, which the folder slots read. New, rename and delete work on the disk first and
 * then emit a signal, so that the listener can update the tree.
 */
#include "tshadereditoroutline.h"

#include "oxapp.h"
#include "oxmessagebox.h"
#include "shaderbuilderpaths.h"
#include "shaderbuilderutils.h"
#include "tmygridview.h"
#include "tmygridviewitem.h"
#include "toutlineitem.h"
#include "tshaderview.h"
#include "vdshaderdef.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QDragMoveEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QUrl>

namespace {
QWidget* outlineMessageParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

// The row's value holds the definition's address as an integer, so the row must be a TOutlineItem
// filled that way. No row gives null.
VDShaderDef* outlineRowDefinition(QTreeWidgetItem* item)
{
    auto* row = static_cast<TOutlineItem*>(item);
    return row ? reinterpret_cast<VDShaderDef*>(row->value) : nullptr;
}
} // namespace

TShaderEditorOutline::TShaderEditorOutline()
{
    // An item view gets its drag events through its viewport, so the viewport has to accept drops
    // as well.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

// A top category's directory is worked out from its categoryType; a subcategory keeps its
// directory path in fileName.
QString TShaderEditorOutline::folderOf(const VDShaderDef* folder)
{
    return folder->type == VDShaderDef::TopCategory ? getShaderSourcePath(folder->categoryType) : folder->fileName;
}

VDShaderDef* TShaderEditorOutline::dropTarget(const QObject* source, const QPoint& position) const
{
    const auto* view = qobject_cast<const TMyGridView*>(source);
    VDShaderDef* shader = view ? view->draggedDefinition() : nullptr;
    if (!shader)
        return nullptr;
    // itemAt counts from below the header, so a visible header's height is taken off first: with a
    // header 20 pixels high, y 50 is looked up as y 30.
    VDShaderDef* folder = outlineRowDefinition(itemAt(position - QPoint(0, header()->isHidden() ? 0 : header()->height())));
    if (!folder || (folder->type != VDShaderDef::TopCategory && folder->type != VDShaderDef::CategoryFolder) ||
        folder->categoryType != shader->type)
        return nullptr;
    // A shader dropped on the category it already lies in is turned away: /s/Wood/Fir.oxs over
    // /s/Wood gives its own path and so null, while over /s/Oak it gives /s/Oak/Fir.oxs and the
    // row is returned.
    const QString target = QStringLiteral("%1/%2").arg(folderOf(folder), QFileInfo(shader->fileName).fileName());
    return QDir::cleanPath(target) == QDir::cleanPath(shader->fileName) ? nullptr : folder;
}

bool TShaderEditorOutline::dropShader(const QObject* source, const QPoint& position, bool copy)
{
    VDShaderDef* folder = dropTarget(source, position);
    if (!folder)
        return false;
    const auto* view = qobject_cast<const TMyGridView*>(source);
    VDShaderDef* shader = view->draggedDefinition();
    const QString target = QStringLiteral("%1/%2").arg(folderOf(folder), QFileInfo(shader->fileName).fileName());
    // A move copies too, so the source is removed only once the new file exists. An existing file
    // of that name is not overwritten. Failure still returns true, because the drop was taken and
    // the user told; false means that no row could take it.
    if (QFile::exists(target) || !QFile::copy(shader->fileName, target)) {
        OxMessageBox::critical(outlineMessageParent(), QStringLiteral("Shader Copy Error"),
                               QStringLiteral("Cannot copy the shader to the target category."));
        return true;
    }
    const QString newFile = QStringLiteral("%1/%2.oxs").arg(folderOf(folder), shader->getName());
    if (copy) {
        // The file is already copied: the duplicate reads it where it lies.
        VDShaderDef* duplicate = shader->duplicate(newFile, shader->getName(), nullptr, true);
        duplicate->caption = shader->getName();
        VDShaderDef::addChild(folder, duplicate);
        qint32 version = 0;
        duplicate->load(version, newFile);
    } else {
        QFile::remove(shader->fileName);
        if (shader->parent)
            VDShaderDef::removeChild(shader->parent, shader);
        // The icon stands for the shader in its old folder, so it is deleted, but only after the
        // view has stopped using it as its current item.
        auto* item = static_cast<TMyGridViewItem*>(shader->galleryItem);
        if (item && view->currentShaderItem() == item)
            const_cast<TMyGridView*>(view)->setCurrentShaderItem(nullptr);
        delete item;
        shader->galleryItem = nullptr;
        shader->parent = nullptr;
        VDShaderDef::addChild(folder, shader);
        // Changed only now, as the removal above still needs the old path.
        shader->fileName = newFile;
    }
    const_cast<TMyGridView*>(view)->refresh();
    return true;
}

void TShaderEditorOutline::newFolder()
{
    if (!m_menuFolder)
        return;
    const QString name = inputName(tr("New Sub Category"), tr("Category name:"), QString());
    if (name.isEmpty())
        return;
    forceDirectories(folderOf(m_menuFolder) + QLatin1Char('/') + name);
    // The signal carries just the name: the notebook adds the category below the outline's current
    // row, which is where contextMenuEvent got m_menuFolder.
    emit folderCreated(name);
}

void TShaderEditorOutline::renameFolder()
{
    if (!m_menuFolder)
        return;
    const QString name =
        inputName(tr("Rename Category (%1)").arg(m_menuFolder->caption), tr("Category name:"), m_menuFolder->caption);
    if (name.isEmpty())
        return;
    const QString path = folderOf(m_menuFolder);
    // Only the last part of the path changes: /s/Wood renamed to Oak becomes /s/Oak.
    const QString newPath = QFileInfo(path).path() + QLatin1Char('/') + name;
    if (!QDir().rename(path, newPath)) {
        OxMessageBox::critical(
            outlineMessageParent(), QStringLiteral("Category Rename Error"),
            QStringLiteral("Cannot rename category \"%1.\" Please check if you have permissions to change this folder.")
                .arg(m_menuFolder->caption),
            QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    emit folderNameChanged(m_menuFolder, name);
}

void TShaderEditorOutline::removeFolder()
{
    if (!m_menuFolder)
        return;
    const int answer =
        OxMessageBox::askChoice(QMessageBox::Question, outlineMessageParent(), QStringLiteral("Remove Category"),
                                QStringLiteral("Do you really want to delete the category \"%1?\"").arg(m_menuFolder->caption),
                                {QStringLiteral("Yes"), QStringLiteral("No")}, 0, 1);
    // The answer is an index into the list of choices, so 0 is Yes.
    if (answer != 0)
        return;
    // rmdir removes only an empty directory, so a category that still holds files or subfolders
    // fails here and stays in the tree.
    if (!QDir().rmdir(folderOf(m_menuFolder))) {
        OxMessageBox::critical(outlineMessageParent(), QStringLiteral("Category Delete Error"),
                               QStringLiteral("Cannot delete category \"%1.\"  Please check if you have permissions to delete "
                                              "this folder and the folder is empty.")
                                   .arg(m_menuFolder->caption),
                               QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    emit folderRemoved(m_menuFolder);
}

void TShaderEditorOutline::browseToFolder()
{
    if (m_menuFolder && oxApp)
        oxApp->showURL(QUrl::fromLocalFile(folderOf(m_menuFolder)));
}

void TShaderEditorOutline::contextMenuEvent(QContextMenuEvent* event)
{
    m_menuFolder = outlineRowDefinition(currentItem());
    if (!m_menuFolder)
        return;
    QMenu menu(this);
    menu.addAction(tr("New Sub Category..."), this, &TShaderEditorOutline::newFolder);
    if (m_menuFolder->type != VDShaderDef::TopCategory) {
        menu.addSeparator();
        menu.addAction(tr("Rename Category..."), this, &TShaderEditorOutline::renameFolder);
        menu.addAction(tr("Delete Category"), this, &TShaderEditorOutline::removeFolder);
    }
    menu.addSeparator();
    menu.addAction(tr("Browse to category location..."), this, &TShaderEditorOutline::browseToFolder);
    menu.exec(event->globalPos());
}

void TShaderEditorOutline::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends move events only after an accepted enter, so the drag is let in here and
    // dragMoveEvent judges each position.
    event->accept();
}

void TShaderEditorOutline::dragMoveEvent(QDragMoveEvent* event)
{
    // The event's point is relative to the viewport, while dropTarget counts from the outline's
    // own corner.
    if (dropTarget(event->source(), viewport()->mapTo(this, event->pos())))
        event->accept();
    else
        event->ignore();
}

void TShaderEditorOutline::dropEvent(QDropEvent* event)
{
    const bool copy = event->keyboardModifiers() & Qt::ControlModifier;
    if (!dropTarget(event->source(), viewport()->mapTo(this, event->pos()))) {
        event->ignore();
        return;
    }
    event->accept();
    dropShader(event->source(), viewport()->mapTo(this, event->pos()), copy);
}
