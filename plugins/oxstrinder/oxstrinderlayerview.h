#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPoint>

class OxActionMgr;
class OxStrinderLayer;
class OxStrinderPose;
class QMenu;

// The 2-D field of one layer: its pose dots and their images over a grid,
// panned and zoomed. In Edit mode dots are placed, selected, moved, applied
// and re-captured; in Preview and Record modes the control point is dragged.
class OxStrinderLayerView : public QFrame {
    Q_OBJECT
public:
    // What a context menu is opened on.
    enum MenuKind { EmptyMenu = 0, PoseMenu = 2 };

    OxStrinderLayerView(OxStrinderLayer* layer, QWidget* parent, const QString& name);
    ~OxStrinderLayerView() override;

    OxStrinderLayer* getLayer() const { return m_layer; }
    float getZoom() const { return m_zoom; }
    float getOriginX() const { return m_originX; }
    float getOriginY() const { return m_originY; }
    bool isDragging() const { return m_dragging; }

    // Layer coordinates to pixels, truncated toward zero.
    QPoint layerToView(float x, float y) const;
    // Pixels to layer coordinates.
    float viewToLayerX(int px) const { return float(px) / m_zoom + m_originX; }
    float viewToLayerY(int py) const { return float(py) / m_zoom + m_originY; }

    void setOrigin(float x, float y);
    // Keeps the layer point under the anchor pixel in place; a zoom <= 0 is ignored.
    void setZoom(float zoom, int anchorX, int anchorY);
    void resetView();
    // Frames every dot (and its image) with `zoom`, and centres them with `center`.
    void fitView(bool zoom, bool center);
    // The first pose within 8 layer units of (x, y), or null.
    OxStrinderPose* poseAt(float x, float y) const;
    // The actions of the context menu of `kind`, by class name; empty
    // strings are separators.
    QStringList contextMenuActions(int kind) const;
    // Adds the context menu's actions of `kind` from `actions` to `menu`.
    void fillContextMenu(QMenu* menu, const OxActionMgr& actions, int kind) const;
    // Runs the context menu of `kind`; the index of the chosen entry, or -1.
    int doContextMenu(const QPoint& globalPos, int kind);

public Q_SLOTS:
    // The grid and images are drawn again before the next paint.
    void refreshImage();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool hasLayerData() const;
    // The pane is in Edit mode; in Preview or Record mode. Neither without a pane.
    bool isEditing() const;
    bool isPreviewing() const;
    void editPress(QMouseEvent* event, float x, float y);
    void rebuildBackground();

    OxStrinderLayer* m_layer;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_zoomDragging = false;
    bool m_panDragging = false;
    float m_zoom = 1.0f;
    float m_zoomAtPress = 1.0f;
    float m_originX = 0.0f;
    float m_originY = 0.0f;
    float m_originAtPressX = 0.0f;
    float m_originAtPressY = 0.0f;
    QPoint m_pressPoint;
    QPixmap m_background;
    bool m_backgroundStale = true;
};
