#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

class OxEzIconGridWgt;
class OxUndoStackHold;
class QPushButton;

// The mixing handle of the image grid: dragging it towards thumbnails raises
// their morphs; on release it springs back to the centre and the drag is one
// undo step "Mixer Drag", which its "Undo" button takes back while it is the
// last step.
class OxEzPropertiesDragger : public QWidget {
    Q_OBJECT
public:
    OxEzPropertiesDragger(QWidget* parent, OxEzIconGridWgt* grid);
    ~OxEzPropertiesDragger() override;

    void setDrawHandle(bool draw);
    QPushButton* getUndoButton() const { return m_undoButton; }
    bool isDragging() const { return m_dragging; }

public Q_SLOTS:
    void undoCaptionChanged(QString caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    OxEzIconGridWgt* m_grid;
    QPoint m_startPos;
    QPoint m_pressGlobal;
    std::unique_ptr<OxUndoStackHold> m_undoHold;
    QPushButton* m_undoButton;
    bool m_dragging = false;
    bool m_drawHandle = false;
};
