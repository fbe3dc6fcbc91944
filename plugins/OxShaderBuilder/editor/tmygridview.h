#pragma once

#include <QListWidget>

class TMyGridViewItem;
class TShaderView;
class VDShaderDef;

// The gallery's icon view: the shaders of one folder in a sorted grid, with
// the context menu of the shader commands and the start of a drag.
class TMyGridView : public QListWidget {
    Q_OBJECT
public:
    TMyGridView(TShaderView* owner, QWidget* parent);

    // A new item for `definition`; it becomes current when none is.
    TMyGridViewItem* addShaderItem(VDShaderDef* definition);
    // Empties the view; no item is current.
    void clear();
    TMyGridViewItem* currentShaderItem() const { return m_current; }
    void setCurrentShaderItem(TMyGridViewItem* item);
    TMyGridViewItem* shaderItemAt(const QPoint& point) const;
    TMyGridViewItem* shaderItem(int row) const;
    void suspendUpdates() { ++m_suspended; }
    void resumeUpdates() { --m_suspended; }
    // The definition of the drag in progress, or null.
    VDShaderDef* draggedDefinition() const { return m_dragged; }
    void setDraggedDefinition(VDShaderDef* definition) { m_dragged = definition; }
    TShaderView* owner() const { return m_owner; }

Q_SIGNALS:
    void gridItemClicked(TMyGridViewItem* item);
    void gridItemDoubleClicked(TMyGridViewItem* item);
    void shaderApplied(TMyGridViewItem* item, int which);

public Q_SLOTS:
    void editShader();
    void renameShader();
    void doRenameWarning(QString N);
    void duplicateShader();
    void deleteShader();
    void refresh();
    void applyShader();
    void applyShader1();
    void applyShader2();
    void applyShader3();
    void doClicked(QListWidgetItem* item);
    void doDoubleClicked(QListWidgetItem* item);
    void exportXML();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void buildApplyEntries(QMenu& menu, const VDShaderDef* definition);

    TShaderView* m_owner;
    TMyGridViewItem* m_current = nullptr;
    int m_suspended = 0;
    VDShaderDef* m_dragged = nullptr;
    bool m_dragArmed = false;
};
