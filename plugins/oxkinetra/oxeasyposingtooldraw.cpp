// What the physics posing tool draws over the scene: pins at pinned bones,
// stippled boxes around them and the move gizmo, in screen-sized units.
#include "oxeasyposingtool.h"

#include <QMatrix4x4>
#include <QtMath>
#include <cmath>
#include <qopengl.h>

#include "ox3dviewport.h"
#include "oxdrawstyle.h"
#include "oxeasyposedata.h"
#include "oxgizmodraw.h"
#include "oxorientedbox3.h"
#include "oxscene.h"
#include "oxviewcamera.h"
#include "pinavatar.h"

namespace {

// Sizes in screen pixels; OxGizmoDraw::pixelSizeAt() turns them into scene lengths at the place of
// drawing.
constexpr float PinPixels = 3.0f;
constexpr float GizmoPixels = 80.0f;

void setColor(float r, float g, float b)
{
    glColor3f(r, g, b);
}

// The plane handle of axes i and i + 1: two edges, and the quad unless `outlineOnly`.
void drawGizmoPlane(int axis, float size, bool outlineOnly)
{
    // The axes wrap round, so axis 2 pairs z with x.
    const int j = (axis + 1) % 3;
    float b[3] = {0, 0, 0}, a[3] = {0, 0, 0}, c[3] = {0, 0, 0};
    const float origin[3] = {0, 0, 0};
    // For axis 0 and size 40, b is (40, 0, 0), a is (40, 40, 0) and c is (0, 40, 0): the lines b-a
    // and a-c are the outer edges, and the origin completes the quad.
    b[axis] = size;
    a[axis] = size;
    a[j] = size;
    c[j] = size;
    glBegin(GL_LINES);
    glVertex3fv(b);
    glVertex3fv(a);
    glVertex3fv(a);
    glVertex3fv(c);
    glEnd();
    if (outlineOnly)
        return;
    glBegin(GL_QUADS);
    glVertex3fv(b);
    glVertex3fv(a);
    glVertex3fv(c);
    glVertex3fv(origin);
    glEnd();
}

void drawCube(float h)
{
    // Corner numbers are bit masks: bit 0 picks the sign of x, bit 1 of y and bit 2 of z. Corner 5
    // is (h, -h, h), and the first face, with bit 2 clear throughout, lies at z = -h.
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    glBegin(GL_QUADS);
    for (const auto& face : faces)
        for (int corner : face)
            glVertex3f((corner & 1) ? h : -h, (corner & 2) ? h : -h, (corner & 4) ? h : -h);
    glEnd();
}

// The quaternion gives its angle in radians, while glRotatef takes degrees.
void rotateBy(const OxQuat& rotation)
{
    OxVec3 axis;
    float angle = 0.0f;
    rotation.getValue(axis, angle);
    glRotatef(qRadiansToDegrees(angle), axis.x, axis.y, axis.z);
}

} // namespace

void OxEasyPosingTool::draw(const OxDrawStyle& style, Ox3DViewport* viewport) const
{
    drawPhysics(style, viewport);
}

void OxEasyPosingTool::drawPhysics(const OxDrawStyle& style, Ox3DViewport* viewport) const
{
    // The pick tool's own drawing is left out while a physics drag runs.
    if (!m_running)
        OxPickTool::draw(style, viewport);
    // With tracking on, Qt sends mouse moves even when no button is down.
    if (viewport && !viewport->hasMouseTracking())
        viewport->setMouseTracking(true);
    // Pins stay out of the pick pass and so cannot be hit; the gizmo is drawn in both passes so
    // that its parts can be picked.
    if (!style.isPickPass())
        drawPins(viewport);
    if (m_gizmo == WorldGizmo || m_gizmo == BoneGizmo)
        drawMoveGizmo(style, viewport);
}

void OxEasyPosingTool::drawPins(Ox3DViewport* viewport) const
{
    for (int i = 0; i < m_model.bodyCount(); ++i) {
        const EpBodyData& record = *m_model.body(i);
        const OxBone* bone = record.node;
        if (!bone)
            continue;
        const EpBodyData* parent = record.parent >= 0 ? m_model.body(record.parent) : nullptr;
        // p says that the bone itself is pinned, q that its parent is. A pin at a bone's end is
        // drawn at the origin of its child, so both have to be known here.
        const bool p = OxEasyPoseData::of(bone) && OxEasyPoseData::of(bone)->isPinned();
        const bool q = parent && parent->node && OxEasyPoseData::of(parent->node) && OxEasyPoseData::of(parent->node)->isPinned();
        if (!p && !q)
            continue;
        // In a chain A, B, C with only B pinned, PinAtOrigin draws a pin at B, PinAtEnd draws it
        // at C, and any other setting draws both. A pinned bone without children has no child to
        // carry its end pin, so PinAtEnd shows it at the bone's own origin.
        bool atOrigin = p;
        bool atParent = q;
        if (m_model.pinPosition() == MovanaModel::PinAtOrigin)
            atParent = false;
        else if (m_model.pinPosition() == MovanaModel::PinAtEnd)
            atOrigin = p && bone->getNumNodeChildren() == 0;
        if (atOrigin || atParent) {
            // Highlighted only if the pin stands for the dragged bone alone: at its own origin, or
            // at a child's origin on behalf of the bone last picked. Where pins of bone and parent
            // coincide, the normal colour stays.
            const bool highlight = m_leftDrag && ((bone == m_manipulated && atOrigin && !atParent) ||
                                                  (parent && parent->node == m_model.lastPickedBone() && atParent && !atOrigin));
            drawPinAvatar(viewport, bone, highlight);
        }
        // With automatic manipulation on, the boxes disappear from the first move until the
        // release.
        if (p && (m_idle || !m_autoManipulation))
            drawPinnedBox(bone, bone == m_manipulated && m_leftDrag);
    }
}

void OxEasyPosingTool::drawPinAvatar(Ox3DViewport* viewport, const OxBone* bone, bool highlight) const
{
    const PinAvatar* pin = PinAvatar::find(QStringLiteral("PinAvatar"));
    if (!pin)
        return;
    glPushMatrix();
    glPushAttrib(GL_LINE_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    // Pins show through the figure because depth testing is off; glPopAttrib() restores it.
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    const OxVec3 position = bone->getWSPos();
    if (bone->getNodeParent()) {
        glTranslatef(position.x, position.y, position.z);
        // Turned with the camera, so that the pin faces it.
        if (viewport) {
            // normalMatrix() is the transposed inverse of the upper 3x3 part, which for a pure
            // rotation is that rotation itself. It drops the camera's translation, so the pin is
            // only turned.
            const QMatrix4x4 cameraToWorld = viewport->getCamera().getViewMatrix().inverted();
            QMatrix4x4 rotation(cameraToWorld.normalMatrix());
            glMultMatrixf(rotation.constData());
        }
    }
    if (m_externallyManipulated)
        setColor(0.0f, 0.0f, 0.8f);
    else if (highlight)
        setColor(0.0f, 0.8f, 0.0f);
    else
        setColor(0.8f, 0.0f, 0.0f);
    const float scale = OxGizmoDraw::pixelSizeAt(PinPixels, bone->getNodeParent() ? OxVec3() : position);
    glScalef(scale, scale, scale);
    // The polygons hold indices into pin->vertices and must stay within its range.
    for (const QVector<int>& polygon : pin->polygons) {
        glBegin(GL_POLYGON);
        for (int index : polygon)
            glVertex3f(pin->vertices[index].x, pin->vertices[index].y, pin->vertices[index].z);
        glEnd();
    }
    glPopAttrib();
    glPopMatrix();
}

void OxEasyPosingTool::drawPinnedBox(const OxBone* bone, bool highlight) const
{
    // The local box is combined with the bone's world transform, so it turns with the bone.
    const OxOrientedBox3 box(bone->getLocalBoundingBox(), bone->getWSTransform());
    glPushAttrib(GL_LINE_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    if (m_externallyManipulated)
        setColor(0.25f, 0.25f, 1.0f);
    else if (highlight)
        setColor(0.25f, 1.0f, 0.25f);
    else
        setColor(1.0f, 0.25f, 0.25f);
    glEnable(GL_LINE_STIPPLE);
    // The pattern alternates single bits and the factor stretches each to 10 pixels: 10 drawn, 10
    // blank.
    glLineStipple(10, 0x5555);
    box.glDraw(false);
    glDisable(GL_LINE_STIPPLE);
    glPopAttrib();
}

void OxEasyPosingTool::drawMoveGizmo(const OxDrawStyle& style, Ox3DViewport* viewport) const
{
    const bool picking = style.isPickPass();
    const OxNode* selected = oxScene ? oxScene->getPrimarySelection() : nullptr;
    // A node without a body in the model cannot be dragged by the physics, so it gets no gizmo.
    if (!selected || m_model.bodyIndexOf(selected) < 0)
        return;
    glPushMatrix();
    glPushAttrib(GL_LINE_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    // The pick pass fills the parts, so that they are easier to hit.
    glPolygonMode(GL_FRONT_AND_BACK, picking ? GL_FILL : GL_LINE);
    OxGizmoDraw::setLineWidth(style);
    const OxVec3 point = m_loop.pointOf(selected);
    const float length = OxGizmoDraw::pixelSizeAt(GizmoPixels, point);
    glTranslatef(point.x, point.y, point.z);
    // Only the picture turns with the bone.
    if (m_gizmo == BoneGizmo)
        rotateBy(selected->getWSRot());

    const auto colorFor = [&](int part, const QColor& colour) {
        OxGizmoDraw::setPartColor(style, part, getPickedPart(), colour);
    };
    for (int axis = 0; axis < 3; ++axis) {
        // Relies on the three plane parts having consecutive values in axis order, as XArrow +
        // axis does for the arrows below.
        const int part = XYPlane + axis;
        const bool picked = !picking && getPickedPart() == part;
        colorFor(part, QColor::fromRgbF(0.7, 0.7, 0.7));
        if (picked) {
            glEnable(GL_POLYGON_STIPPLE);
            glPolygonStipple(OxDrawStyle::s_polyStipple);
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        }
        // Quads are filled for the plane being dragged and in the pick pass, where the whole area
        // has to be hit; otherwise just the edges are drawn. Half of the 80 pixel length makes
        // them 40 pixels wide.
        drawGizmoPlane(axis, length / 2.0f, !picking && !picked);
        if (picked) {
            glDisable(GL_POLYGON_STIPPLE);
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        }
    }
    colorFor(Centre, QColor::fromRgbF(0.9, 0.9, 0.9));
    // drawCube() takes half an edge, so the cube is a quarter of the gizmo's length across, about
    // 20 of 80 pixels. With depth testing off, it covers the planes drawn before it.
    drawCube(length / 8.0f);
    for (int axis = 0; axis < 3; ++axis) {
        colorFor(XArrow + axis, OxGizmoDraw::axisColor(axis));
        OxGizmoDraw::drawArrow(axis, length);
    }
    glPopAttrib();
    glPopMatrix();
}
