/*
 * Moves or turns the primary selection with the mouse, by its drawn handles or by dragging the
 * node itself. A press goes to beginNodeDrag, which records the starting state; each move goes to
 * dragNode, which works from that state and opens the undo step on the first change; release
 * accepts the step and Escape cancels it. getHitPoint turns mouse positions into world points and
 * depends on the picked part, handle axes, drag point and stored view, so these must be set before
 * it is called.
 */
#include "oxtransformtool.h"

#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxdrawstyle.h"
#include "oxfloatproperty.h"
#include "oxgizmodraw.h"
#include "oxnode.h"
#include "oxquat.h"
#include "oxscene.h"
#include "oxundostackhold.h"
#include "oxviewportmgr.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <cmath>
#include <qopengl.h>

namespace {

const float kParallelEpsilon = 1.0e-6f;

// The axes are the matrix's columns, so the identity matrix gives the world axes.
QVector3D transformAxis(const QMatrix3x3& matrix, int axis)
{
    return QVector3D(matrix(0, axis), matrix(1, axis), matrix(2, axis));
}

// Where the ray meets the plane through `origin` with `normal`; false when parallel.
bool intersectRayPlane(const QVector3D& rayStart, const QVector3D& rayDirection, const QVector3D& origin, const QVector3D& normal,
                       QVector3D& hit)
{
    const float denominator = QVector3D::dotProduct(rayDirection, normal);
    if (std::fabs(denominator) < kParallelEpsilon)
        return false;
    // A ray from (0, 0, 10) along (0, 0, -1) onto the plane z = 0 with normal (0, 0, 1) gives -10
    // / -1, so t = 10 and the hit is the origin.
    const float t = QVector3D::dotProduct(origin - rayStart, normal) / denominator;
    hit = rayStart + rayDirection * t;
    return true;
}

// The point of the line (origin, axis) closest to the ray; false when parallel.
bool closestOnAxis(const QVector3D& rayStart, const QVector3D& rayDirection, const QVector3D& origin, const QVector3D& axis,
                   QVector3D& hit)
{
    const QVector3D w = origin - rayStart;
    const float a = QVector3D::dotProduct(axis, axis);
    const float b = QVector3D::dotProduct(axis, rayDirection);
    const float c = QVector3D::dotProduct(rayDirection, rayDirection);
    const float d = QVector3D::dotProduct(axis, w);
    const float e = QVector3D::dotProduct(rayDirection, w);
    // This is zero exactly when the two directions are parallel, where no single closest point
    // exists.
    const float denominator = a * c - b * b;
    if (std::fabs(denominator) < kParallelEpsilon)
        return false;
    // For the x axis through the origin and a ray from (3, 0, 10) along (0, 0, -1): a = 1, b = 0,
    // c = 1, d = -3, e = 10, so s = 3 and the hit is (3, 0, 0).
    const float s = (b * e - c * d) / denominator;
    hit = origin + axis * s;
    return true;
}

OxVec3 toOxVec3(const QVector3D& v)
{
    return OxVec3(v.x(), v.y(), v.z());
}

// A bone below another bone is posed by its joint: dragging it turns it about
// its origin. A figure's root bone and other nodes move.
bool turnsAboutJoint(const OxNode* node)
{
    return qobject_cast<const OxBone*>(node) && qobject_cast<const OxBone*>(node->getNodeParent());
}

// The range test needs the three arrow values to be consecutive in the enum, as does the part
// arithmetic in draw and getHitPoint; the rings follow the same rule.
bool isArrow(int part)
{
    return part >= OxTransformTool::XArrow && part <= OxTransformTool::ZArrow;
}

bool isRing(int part)
{
    return part >= OxTransformTool::XRing && part <= OxTransformTool::ZRing;
}

// The angle in degrees nearest to `reference` that equals `degrees` modulo a full turn.
float nearestTurn(float degrees, float reference)
{
    // 10 degrees with a reference of 725 gains two full turns and becomes 730.
    return degrees + 360.0f * std::round((reference - degrees) / 360.0f);
}

} // namespace

// The node of a running drag and the channels it edits.
struct OxTransformTool::NodeDrag {
    // Becomes null if the node is deleted during the drag; dragNode and endNodeDrag check for
    // that.
    QPointer<OxNode> node;
    // Filled at the first change with the channels whose edit was begun, each of which endNodeDrag
    // must finish or cancel.
    QList<QPointer<OxFloatProperty>> channels;
    // State at the press. Moves are computed from it rather than from the previous move, so
    // rounding does not add up and returning the mouse undoes the drag.
    OxVec3 startPosition;
    OxQuat startWSRotation;
    float startRotation[3] = {0.0f, 0.0f, 0.0f};
    // What the node turns about: a ring's axis, or for a joint the view
    // direction at the press.
    QVector3D turnAxis;
    bool aboutJoint = false;
    // The drag turns the node (on a ring, or about its joint) rather than moving it.
    bool turning = false;
    // Stays false for a press without a move, which therefore leaves no undo step.
    bool changed = false;
};

OxTransformTool::OxTransformTool(const QString& name, QObject* parent) : OxPickTool(name, parent) {}

OxTransformTool::~OxTransformTool()
{
    // The options widget belongs to the pane that shows it, or to nobody.
    if (m_options && !m_options->parent())
        delete m_options;
}

void OxTransformTool::setDragMode(DragMode mode)
{
    if (mode == m_dragMode)
        return;
    m_dragMode = mode;
    // Checking a button from code does not emit idClicked, so this does not call back into
    // setDragMode.
    if (m_options)
        if (auto* button = m_options->findChild<QButtonGroup*>()->button(mode))
            button->setChecked(true);
    emit drawnDataChanged();
}

QWidget* OxTransformTool::getOptionsWidget(QWidget* parent)
{
    // There is one options widget per tool; a later call returns it and ignores the parent passed.
    if (m_options)
        return m_options;
    m_options = new QWidget(parent);
    auto* layout = new QHBoxLayout(m_options);
    auto* modes = new QButtonGroup(m_options);
    for (const DragMode mode : {Translate, Rotate}) {
        auto* button = new QRadioButton(mode == Translate ? tr("Move") : tr("Rotate"), m_options);
        button->setChecked(mode == m_dragMode);
        // The mode serves as the button's id, by which setDragMode finds the button and idClicked
        // reports the choice.
        modes->addButton(button, mode);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    layout->setAlignment(Qt::AlignTop);
    connect(modes, &QButtonGroup::idClicked, this, [this](int mode) { setDragMode(DragMode(mode)); });
    return m_options;
}

void OxTransformTool::draw(const OxDrawStyle& style, Ox3DViewport* viewport) const
{
    OxPickTool::draw(style, viewport);
    const OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    const bool rings = m_dragMode == Rotate;
    // A bone that turns about its joint has nothing to move along.
    if (!node || (!rings && turnsAboutJoint(node)))
        return;
    const OxVec3 position = node->getWSPos();
    // Scales the handles to kHandlePixels on screen at the node's position, whatever its distance.
    // Without a positive size there is nothing to draw.
    const float length = OxGizmoDraw::pixelSizeAt(kHandlePixels, position);
    if (length <= 0.0f)
        return;
    glPushMatrix();
    // The state changed below is restored by glPopAttrib, so the drawing that follows is not
    // affected; each push needs its pop.
    glPushAttrib(GL_LINE_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    // Over the scene, where they can always be grabbed.
    glDisable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    OxGizmoDraw::setLineWidth(style);
    // Only the position is applied, not the node's rotation, so the handles lie along the world
    // axes that mousePress sets for dragging.
    glTranslatef(position.x, position.y, position.z);
    for (int axis = 0; axis < 3; ++axis) {
        const int part = (rings ? XRing : XArrow) + axis;
        OxGizmoDraw::setPartColor(style, part, m_pickedPart, OxGizmoDraw::axisColor(axis));
        if (rings)
            OxGizmoDraw::drawRing(axis, length);
        else
            OxGizmoDraw::drawArrow(axis, length);
    }
    glPopAttrib();
    glPopMatrix();
}

void OxTransformTool::storeViewState(Ox3DViewport* viewport)
{
    if (!viewport)
        return;
    const OxViewCamera& camera = viewport->getCamera();
    // A viewport of zero height gets an aspect of 1 instead of a division by zero.
    const float aspect = viewport->height() > 0 ? float(viewport->width()) / float(viewport->height()) : 1.0f;
    setViewState(camera.getProjectionMatrix(aspect), camera.getViewMatrix(), viewport->rect());
}

void OxTransformTool::setViewState(const QMatrix4x4& projection, const QMatrix4x4& modelView, const QRect& glViewport)
{
    m_projection = projection;
    m_modelView = modelView;
    m_glViewport = glViewport;
    float rotation[9];
    // The view matrix takes the world to the camera, so the upper 3 by 3 part of its inverse is
    // the camera's rotation in the world. It is copied row by row, the order QMatrix3x3 takes.
    const QMatrix4x4 inverse = modelView.inverted();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            rotation[row * 3 + column] = inverse(row, column);
    m_cameraRotation = QQuaternion::fromRotationMatrix(QMatrix3x3(rotation));
}

QVector3D OxTransformTool::getHitPoint(const QPoint& position) const
{
    // Without a stored view no ray can be formed, so the drag point stands in, as it does below
    // when the ray is parallel to the axis or plane.
    if (m_glViewport.isEmpty())
        return m_dragPoint;
    // The ray under the mouse, from the near to the far plane.
    const QVector3D window(float(position.x()), float(m_glViewport.height() - position.y()), 0.0f);
    // Depth 0 unprojects to the near plane and 1 to the far one. The y above is flipped because Qt
    // counts down from the top and OpenGL up from the bottom: 100 in a 600 high view becomes 500.
    const QVector3D nearPoint = window.unproject(m_modelView, m_projection, m_glViewport);
    const QVector3D farPoint = QVector3D(window.x(), window.y(), 1.0f).unproject(m_modelView, m_projection, m_glViewport);
    const QVector3D direction = (farPoint - nearPoint).normalized();
    QVector3D hit = m_dragPoint;
    switch (m_pickedPart) {
    case XArrow:
    case YArrow:
    case ZArrow:
        // An arrow confines the point to its axis, so mouse motion across the axis has no effect.
        if (closestOnAxis(nearPoint, direction, m_dragPoint, transformAxis(m_manipMatrix, m_pickedPart - XArrow), hit))
            return hit;
        break;
    case XRing:
    case YRing:
    case ZRing:
        if (intersectRayPlane(nearPoint, direction, m_dragPoint, transformAxis(m_manipMatrix, m_pickedPart - XRing), hit))
            return hit;
        break;
    case XYPlane:
    case YZPlane:
    case ZXPlane: {
        // The plane of axes i and i + 1 has the third axis as its normal.
        const int normalAxis = (m_pickedPart - XYPlane + 2) % 3;
        // XYPlane gives 2, the z axis; YZPlane gives 3 % 3 = 0, the x axis; ZXPlane gives 4 % 3 =
        // 1, the y axis.
        if (intersectRayPlane(nearPoint, direction, m_dragPoint, transformAxis(m_manipMatrix, normalAxis), hit))
            return hit;
        break;
    }
    default:
        // Without a handle the plane through the drag point faces the ray, so the node follows the
        // mouse at about its own depth.
        if (intersectRayPlane(nearPoint, direction, m_dragPoint, direction, hit))
            return hit;
        break;
    }
    return m_dragPoint;
}

bool OxTransformTool::mousePress(Ox3DViewport* viewport, QMouseEvent* event)
{
    if (!viewport || event->button() != Qt::LeftButton)
        return false;
    const int part = viewport->pickOnGizmo(event->pos());
    if (part == NoPart)
        return startNodeDrag(viewport, event);
    m_pickedPart = part;
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    // The handles this tool draws drag the selection along the world's axes.
    if (node && (isArrow(part) || isRing(part))) {
        // A default QMatrix3x3 is the identity. It is set before beginNodeDrag, which already
        // computes a hit point from it.
        m_manipMatrix = QMatrix3x3();
        beginNodeDrag(node, viewport, event->pos());
        return true;
    }
    // Other gizmo parts do not drag a node here; the tool just tracks their hit points. The view
    // must be stored before the first of these is computed.
    m_viewport = viewport;
    storeViewState(viewport);
    m_pressPosition = event->pos();
    m_pressHitPoint = getHitPoint(m_pressPosition);
    m_hitPoint = m_pressHitPoint;
    return true;
}

bool OxTransformTool::startNodeDrag(Ox3DViewport* viewport, QMouseEvent* event)
{
    // Control alone leaves the press to the pick tool without starting a drag; other modifiers are
    // turned down below.
    if (event->modifiers() == Qt::ControlModifier)
        return OxPickTool::mousePress(viewport, event);
    if (event->modifiers() != Qt::NoModifier || !OxPickTool::mousePress(viewport, event) || !oxScene)
        return false;
    // Read after the pick tool has handled the press, so a selection changed by it is the one
    // dragged.
    OxNode* node = oxScene->getPrimarySelection();
    if (node)
        beginNodeDrag(node, viewport, event->pos());
    return true;
}

void OxTransformTool::beginNodeDrag(OxNode* node, Ox3DViewport* viewport, const QPoint& position)
{
    m_nodeDrag = std::make_unique<NodeDrag>();
    m_nodeDrag->node = node;
    // Nothing on the node changes yet; this only records where the drag starts.
    m_nodeDrag->startPosition = node->getWSPos();
    m_nodeDrag->startWSRotation = node->getWSRot();
    const OxFloatProperty* rotations[] = {node->getXRotControl(), node->getYRotControl(), node->getZRotControl()};
    for (int axis = 0; axis < 3; ++axis)
        m_nodeDrag->startRotation[axis] = rotations[axis]->getValue();
    m_nodeDrag->aboutJoint = turnsAboutJoint(node);
    m_viewport = viewport;
    // The drag point and the view must be in place before getHitPoint, and the view also before
    // viewAxis.
    m_dragPoint = QVector3D(m_nodeDrag->startPosition.x, m_nodeDrag->startPosition.y, m_nodeDrag->startPosition.z);
    storeViewState(viewport);
    m_pressPosition = position;
    m_pressHitPoint = getHitPoint(m_pressPosition);
    m_hitPoint = m_pressHitPoint;
    const bool onRing = isRing(m_pickedPart);
    m_nodeDrag->turnAxis = onRing ? transformAxis(m_manipMatrix, m_pickedPart - XRing) : viewAxis();
    // Off the handles, a jointed bone turns with the mouse in Translate mode, since it cannot
    // move. In Rotate mode such a drag is left to the pixel-based turning in dragNode.
    m_nodeDrag->turning = onRing || (m_nodeDrag->aboutJoint && m_dragMode != Rotate && !isArrow(m_pickedPart));
}

OxNode* OxTransformTool::getDraggedNode() const
{
    return m_nodeDrag ? m_nodeDrag->node.data() : nullptr;
}

void OxTransformTool::dragNode(const QPoint& position)
{
    OxNode* node = m_nodeDrag->node;
    if (!node)
        return;
    if (!m_nodeDrag->changed) {
        // The drag's first change opens its undo step; the channels record one change each.
        m_nodeDrag->changed = true;
        // The hold is opened before the channels begin their edits, so that these belong to one
        // undo step.
        m_hold = std::make_unique<OxUndoStackHold>();
        for (OxFloatProperty* channel : {node->getXPosControl(), node->getYPosControl(), node->getZPosControl(),
                                         node->getXRotControl(), node->getYRotControl(), node->getZRotControl()}) {
            channel->beginEdit();
            m_nodeDrag->channels << channel;
        }
        // Paired with endManipulation in endNodeDrag, which is likewise reached only once the drag
        // has changed something.
        if (OxViewportMgr* manager = m_viewport ? m_viewport->getViewportMgr() : nullptr)
            manager->startManipulation();
    }
    // Locked channels stay: a locked rotation axis does not turn, a node with
    // a locked translation does not move.
    if (m_nodeDrag->turning) {
        turnAbout(node, position);
        return;
    }
    if (m_dragMode == Rotate && !isArrow(m_pickedPart)) {
        // The distance is measured from the press: 40 pixels to the right add 40 times
        // kDegreesPerPixel to the starting y rotation, and vertical motion does the same for x.
        const QPoint delta = position - m_pressPosition;
        if (!node->getYRotControl()->isLocked())
            node->getYRotControl()->setValue(m_nodeDrag->startRotation[1] + float(delta.x()) * kDegreesPerPixel);
        if (!node->getXRotControl()->isLocked())
            node->getXRotControl()->setValue(m_nodeDrag->startRotation[0] + float(delta.y()) * kDegreesPerPixel);
        return;
    }
    if (m_nodeDrag->aboutJoint)
        return;
    if (node->getXPosControl()->isLocked() || node->getYPosControl()->isLocked() || node->getZPosControl()->isLocked())
        return;
    m_hitPoint = getHitPoint(position);
    // Measured from the pressed point rather than the node's origin, so the node does not jump to
    // the mouse when the drag begins.
    const QVector3D offset = m_hitPoint - m_pressHitPoint;
    node->setWSPos(m_nodeDrag->startPosition + OxVec3(offset.x(), offset.y(), offset.z()));
}

QVector3D OxTransformTool::viewAxis() const
{
    // The model-view matrix's third row is the camera's backward axis in the world.
    return QVector3D(m_modelView(2, 0), m_modelView(2, 1), m_modelView(2, 2)).normalized();
}

// The signed angle in radians from one point to the other about the axis, which must have unit
// length for the projection to hold. About z, going from (1, 0, 0) to (0, 1, 0) gives atan2(1, 0),
// a quarter turn.
float OxTransformTool::turnAngle(const QVector3D& centre, const QVector3D& axis, const QVector3D& from, const QVector3D& to)
{
    const auto acrossAxis = [&](const QVector3D& point) {
        const QVector3D offset = point - centre;
        return offset - axis * QVector3D::dotProduct(offset, axis);
    };
    const QVector3D start = acrossAxis(from);
    const QVector3D end = acrossAxis(to);
    // A point on the axis itself has no direction about it, so the node is left unturned.
    if (start.lengthSquared() < kParallelEpsilon || end.lengthSquared() < kParallelEpsilon)
        return 0.0f;
    // atan2 keeps the sign, so both directions work, but the result stays within half a turn
    // either way; full turns of the mouse are not counted.
    return std::atan2(QVector3D::dotProduct(QVector3D::crossProduct(start, end), axis), QVector3D::dotProduct(start, end));
}

void OxTransformTool::turnAbout(OxNode* node, const QPoint& position)
{
    // The point under the mouse swings about the node's origin: the turn
    // takes the pressed point's direction from the origin to the current one.
    m_hitPoint = getHitPoint(position);
    const QVector3D axis = m_nodeDrag->turnAxis;
    const float radians = turnAngle(m_dragPoint, axis, m_pressHitPoint, m_hitPoint);
    // The turn is applied to the rotation at the press, not to the current one, which earlier
    // moves have already turned.
    node->setWSRot(m_nodeDrag->startWSRotation * OxQuat(toOxVec3(axis), radians));
    // Each channel stays within a turn of where it started; locked ones stay put.
    OxFloatProperty* rotations[] = {node->getXRotControl(), node->getYRotControl(), node->getZRotControl()};
    for (int i = 0; i < 3; ++i) {
        const float start = m_nodeDrag->startRotation[i];
        // The same orientation can come back as different angles. A channel that started at 170
        // and now reads -175 is set to 185, so its value does not leap by most of a turn.
        rotations[i]->setValue(rotations[i]->isLocked() ? start : nearestTurn(rotations[i]->getValue(), start));
    }
}

// Needs a running drag: both callers check m_nodeDrag first.
void OxTransformTool::endNodeDrag(bool accept)
{
    // Taking the drag out first means getDraggedNode already returns null while the edits are
    // being closed.
    const std::unique_ptr<NodeDrag> drag = std::move(m_nodeDrag);
    if (!drag->changed)
        return;
    // The edits are closed before the hold, so their changes fall within its undo step; channels
    // deleted meanwhile are skipped.
    for (OxFloatProperty* channel : drag->channels)
        if (channel)
            accept ? channel->finishEdit() : channel->cancelEdit();
    const QString label = drag->node ? drag->node->getLabel() : QString();
    // The wording follows the same test as dragNode and still needs m_pickedPart, so that is
    // cleared only after this call.
    if (accept)
        m_hold->accept(drag->turning || (m_dragMode == Rotate && !isArrow(m_pickedPart)) ? tr("Rotate %1").arg(label)
                                                                                         : tr("Move %1").arg(label));
    else
        m_hold->cancel();
    m_hold.reset();
    if (OxViewportMgr* manager = m_viewport ? m_viewport->getViewportMgr() : nullptr)
        manager->endManipulation();
}

bool OxTransformTool::keyPress(Ox3DViewport* viewport, QKeyEvent* event)
{
    if (!m_nodeDrag || event->key() != Qt::Key_Escape)
        return OxPickTool::keyPress(viewport, event);
    endNodeDrag(false);
    // With no viewport set, further moves fail the comparison in mouseMove, so the cancelled drag
    // does not resume while the button stays down.
    m_viewport.clear();
    emit drawnDataChanged();
    return true;
}

void OxTransformTool::mouseMove(Ox3DViewport* viewport, QMouseEvent* event)
{
    // Moves count only in the viewport where the press was taken.
    if (viewport != m_viewport)
        return;
    if (m_nodeDrag) {
        dragNode(event->pos());
        return;
    }
    if (m_pickedPart == NoPart)
        return;
    m_hitPoint = getHitPoint(event->pos());
    emit drawnDataChanged();
}

void OxTransformTool::mouseRelease(Ox3DViewport* viewport, QMouseEvent* event)
{
    Q_UNUSED(viewport);
    Q_UNUSED(event);
    if (m_nodeDrag)
        endNodeDrag(true);
    // endNodeDrag has already emptied m_hold after a changed drag, so a hold still open here is
    // closed under the tool's own name.
    if (m_hold && m_hold->isOpen())
        m_hold->accept(objectName());
    m_hold.reset();
    // Clears the part for the next press, since a press that hits no handle does not set it and
    // beginNodeDrag would read the old one.
    m_pickedPart = NoPart;
    m_viewport.clear();
    emit drawnDataChanged();
}
