#pragma once

#include "oxcore_export.h"
#include "oxpicktool.h"

#include <QMatrix3x3>
#include <QMatrix4x4>
#include <QPoint>
#include <QPointer>
#include <QQuaternion>
#include <QVector3D>
#include <memory>

class OxFloatProperty;
class OxNode;
class OxUndoStackHold;

// The Transform tool, and the base of the tools that move things with a
// gizmo. A press on a gizmo part (drawn in the pick pass with
// OxDrawStyle::gizmoPickColor) starts a drag; getHitPoint maps the mouse to
// the 3-D point that the part constrains it to. The tool draws handles at
// the primary selection: in Translate mode three arrows along the world axes
// (a drag on one moves the node along that axis only), in Rotate mode three
// rings about them (a drag on one turns the node about that axis). A press
// elsewhere on a node selects it and drags it: it moves in the view plane
// or, in Rotate mode, turns about its Y (horizontal drag) and X (vertical
// drag) axes. A bone of a figure (other than its root) never moves: it turns
// about its joint in the view plane, through its rotation channels, so that
// the pressed point follows the mouse; it has rings in Rotate mode only.
// Each drag is one undo step; Escape cancels it.
class OXCORE_EXPORT OxTransformTool : public OxPickTool {
    Q_OBJECT
public:
    // Gizmo parts.
    enum GizmoPart {
        NoPart = 0,
        XArrow = 6,
        YArrow = 7,
        ZArrow = 8,
        XYPlane = 9,
        YZPlane = 10,
        ZXPlane = 11,
        Centre = 12,
        XRing = 13,
        YRing = 14,
        ZRing = 15
    };
    enum DragMode { Translate = 0, Rotate = 1 };
    // Degrees a node turns per pixel of a rotating drag.
    static constexpr float kDegreesPerPixel = 0.5f;
    // Length of the arrows and radius of the rings, in screen pixels.
    static constexpr float kHandlePixels = 80.0f;

    explicit OxTransformTool(const QString& name = QStringLiteral("Transform"), QObject* parent = nullptr);
    ~OxTransformTool() override;

    bool mousePress(Ox3DViewport* viewport, QMouseEvent* event) override;
    void mouseMove(Ox3DViewport* viewport, QMouseEvent* event) override;
    void mouseRelease(Ox3DViewport* viewport, QMouseEvent* event) override;
    bool keyPress(Ox3DViewport* viewport, QKeyEvent* event) override;
    // The handles of the primary selection for the drag mode.
    void draw(const OxDrawStyle& style, Ox3DViewport* viewport) const override;
    // Radio buttons "Move" and "Rotate" that choose the drag mode.
    QWidget* getOptionsWidget(QWidget* parent) override;

    DragMode getDragMode() const { return m_dragMode; }
    void setDragMode(DragMode mode);
    // The turn in radians about the unit `axis` through `centre` that takes
    // the direction of `from` to that of `to`, both seen along the axis; 0
    // when either lies on the axis.
    static float turnAngle(const QVector3D& centre, const QVector3D& axis, const QVector3D& from, const QVector3D& to);
    // The node a drag moves; null outside a node drag.
    OxNode* getDraggedNode() const;

    // The point under `position` (widget pixels) on the line or plane of the
    // picked part through the drag point, from the stored view state.
    virtual QVector3D getHitPoint(const QPoint& position) const;

    // State of the drag, set at a press and read by subclasses.
    int getPickedPart() const { return m_pickedPart; }
    void setPickedPart(int part) { m_pickedPart = part; }
    QVector3D getDragPoint() const { return m_dragPoint; }
    void setDragPoint(const QVector3D& point) { m_dragPoint = point; }
    // Columns are the gizmo's X, Y and Z axes in world space.
    QMatrix3x3 getManipMatrix() const { return m_manipMatrix; }
    void setManipMatrix(const QMatrix3x3& matrix) { m_manipMatrix = matrix; }
    QPoint getPressPosition() const { return m_pressPosition; }
    QVector3D getPressHitPoint() const { return m_pressHitPoint; }
    QVector3D getCurrentHitPoint() const { return m_hitPoint; }
    // Stores the camera of `viewport`: projection, model-view, GL viewport.
    void storeViewState(Ox3DViewport* viewport);
    void setViewState(const QMatrix4x4& projection, const QMatrix4x4& modelView, const QRect& glViewport);

protected:
    // The undo step of the running drag; opened by subclasses at its first
    // change and accepted or cancelled at its end.
    std::unique_ptr<OxUndoStackHold> m_hold;
    QPointer<Ox3DViewport> m_viewport;

private:
    bool startNodeDrag(Ox3DViewport* viewport, QMouseEvent* event);
    // Starts the drag of `node` from the press at `position`.
    void beginNodeDrag(OxNode* node, Ox3DViewport* viewport, const QPoint& position);
    void dragNode(const QPoint& position);
    void turnAbout(OxNode* node, const QPoint& position);
    QVector3D viewAxis() const;
    void endNodeDrag(bool accept);

    struct NodeDrag;
    std::unique_ptr<NodeDrag> m_nodeDrag;
    QPointer<QWidget> m_options;
    DragMode m_dragMode = Translate;
    int m_pickedPart = NoPart;
    QVector3D m_dragPoint;
    QMatrix3x3 m_manipMatrix;
    QQuaternion m_cameraRotation;
    QMatrix4x4 m_projection;
    QMatrix4x4 m_modelView;
    QRect m_glViewport;
    QPoint m_pressPosition;
    QVector3D m_pressHitPoint;
    QVector3D m_hitPoint;
};
