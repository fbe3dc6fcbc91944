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

// Base of the tools that move things with a gizmo. A press on a gizmo part
// (drawn by the subclass in the pick pass with OxDrawStyle::gizmoPickColor)
// starts a drag; getHitPoint maps the mouse to the 3-D point that the part
// constrains it to. A press on a node selects it and drags it: it moves in
// the view plane or, in Rotate mode, turns about its Y (horizontal drag) and
// X (vertical drag) axes. A bone of a figure (other than its root) never
// moves: it turns about its joint in the view plane, through its rotation
// channels, so that the pressed point follows the mouse. Each drag is one
// undo step; Escape cancels it.
class OXCORE_EXPORT OxTransformTool : public OxPickTool {
    Q_OBJECT
public:
    // Gizmo parts.
    enum GizmoPart { NoPart = 0, XArrow = 6, YArrow = 7, ZArrow = 8, XYPlane = 9, YZPlane = 10, ZXPlane = 11, Centre = 12 };
    enum DragMode { Translate = 0, Rotate = 1 };
    // Degrees a node turns per pixel of a rotating drag.
    static constexpr float kDegreesPerPixel = 0.5f;

    explicit OxTransformTool(const QString& name = QStringLiteral("Transform"), QObject* parent = nullptr);
    ~OxTransformTool() override;

    bool mousePress(Ox3DViewport* viewport, QMouseEvent* event) override;
    void mouseMove(Ox3DViewport* viewport, QMouseEvent* event) override;
    void mouseRelease(Ox3DViewport* viewport, QMouseEvent* event) override;
    bool keyPress(Ox3DViewport* viewport, QKeyEvent* event) override;

    DragMode getDragMode() const { return m_dragMode; }
    void setDragMode(DragMode mode) { m_dragMode = mode; }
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
    void dragNode(const QPoint& position);
    void turnAboutJoint(OxNode* node, const QPoint& position);
    QVector3D viewAxis() const;
    void endNodeDrag(bool accept);

    struct NodeDrag;
    std::unique_ptr<NodeDrag> m_nodeDrag;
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
