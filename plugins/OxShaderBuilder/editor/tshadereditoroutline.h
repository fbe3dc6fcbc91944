#pragma once

#include "toutline.h"

class VDShaderDef;

// The catalog's tree of categories. It does the folder work on disk (new,
// rename, delete, browse) and tells the notebook through its signals, and it
// takes shaders dragged from the gallery, moving or copying their files into
// the category under the drop point.
class TShaderEditorOutline : public TOutline {
    Q_OBJECT
public:
    TShaderEditorOutline();

    // The folder on disk of a category row's definition.
    static QString folderOf(const VDShaderDef* folder);
    // The category at `position` (outline coordinates) that may take the
    // shader dragged from `source`, or null.
    VDShaderDef* dropTarget(const QObject* source, const QPoint& position) const;
    // Moves (or with `copy` copies) the dragged shader there; false when refused.
    bool dropShader(const QObject* source, const QPoint& position, bool copy);
    void setMenuFolder(VDShaderDef* folder) { m_menuFolder = folder; }

Q_SIGNALS:
    void folderCreated(QString folderName);
    void folderRemoved(VDShaderDef* itemToRemove);
    void folderNameChanged(VDShaderDef* definition, QString newName);

public Q_SLOTS:
    void newFolder();
    void renameFolder();
    void removeFolder();
    void browseToFolder();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    VDShaderDef* m_menuFolder = nullptr;
};
