/*
 * Shows the spline in an orthographic OpenGL view whose x runs from 0 to 1 and whose height
 * follows the spline's range, and turns mouse actions into edits of the caller's spline. Painting
 * stores the viewport and matrices, and the mouse handlers use these to map widget points back to
 * spline coordinates. A change of range therefore has to be followed by a repaint before the next
 * mouse position is converted. Picking redraws the control points in OpenGL's selection mode, with
 * their indices as names.
 */
#include "oxsplineview.h"

#include "oxscene.h"
#include "oxsplineviewmath.h"

#include <QMouseEvent>
#include <algorithm>
#include <vector>

namespace {

// In spline units: the extra height shown above and below the range, and half the width of a
// control point's square.
const float kMargin = 0.01f;
// Counted in GLuint entries, not bytes.
const int kSelectBufferSize = 8192;
// Edge of the pick square in pixels, so a click may miss a point's square by up to 5 pixels along
// either axis.
const double kPickSize = 10.0;

void line(float x0, float y0, float x1, float y1)
{
    glVertex2f(x0, y0);
    glVertex2f(x1, y1);
}

} // namespace

OxSplineView::OxSplineView(QWidget* parent) : QGLWidget(parent) {}

void OxSplineView::setSpline(OxNaturalSpline* spline)
{
    // The view keeps the bare pointer without owning it; the caller must set null before the
    // spline is destroyed.
    m_spline = spline;
    m_selected = -1;
    m_picking = false;
    updateRange();
    update();
}

void OxSplineView::onGrid()
{
    m_grid = !m_grid;
    update();
}

void OxSplineView::setMode(int mode)
{
    m_mode = mode;
}

void OxSplineView::deleteSelectedPoint()
{
    // The ends of the falloff stay: they hold its range.
    if (m_spline && m_selected > 0 && m_selected < m_spline->getNumPoints() - 1) {
        m_spline->deletePoint(m_selected);
        m_selected = -1;
    }
    // Emitted even when the selected point was an end and nothing was deleted.
    emit splineChanged();
    updateRange();
    update();
    updateScene();
}

void OxSplineView::updateRange()
{
    m_yMax = 1.0f;
    m_yMin = 0.0f;
    if (!m_spline || m_spline->getNumPoints() == 0)
        return;
    float min = 0.0f;
    float max = 0.0f;
    m_spline->getMinMax(min, max);
    // The range can grow beyond 0 to 1 but not shrink below it: a spline between -0.2 and 0.8 is
    // shown from -0.2 to 1.
    m_yMax = std::max(1.0f, max);
    m_yMin = std::min(0.0f, min);
}

void OxSplineView::updateScene() const
{
    if (oxScene)
        oxScene->update();
}

void OxSplineView::redraw()
{
    if (isVisible())
        updateGL();
}

bool OxSplineView::sceneAt(const QPoint& at, QVector3D& point) const
{
    // Widget y runs downwards and OpenGL's upwards: in a viewport 200 high, widget y 50 becomes
    // window y 150. The depth passed below does not matter, as an orthographic projection gives
    // the same x and y at any depth.
    const QPointF window(at.x(), m_viewport.height() - at.y());
    return OxSplineViewMath::unProject(window, 0.0, m_modelView, m_projection, m_viewport, point);
}

void OxSplineView::mousePressEvent(QMouseEvent* event)
{
    if (!m_spline)
        return;
    m_lastPosition = event->pos();
    // Taken before any edit, and for any mouse button, so Undo Last goes back to this press.
    m_backup = *m_spline;
    if (event->button() == Qt::LeftButton) {
        if (m_mode == MoveMode) {
            // A click beside the points gives -1 and so clears the selection.
            m_selected = pickPoint(m_lastPosition);
        } else if (m_mode == InsertMode) {
            QVector3D point;
            // The view can show heights outside 0 to 1, but a click there inserts nothing.
            if (sceneAt(m_lastPosition, point) && point.y() >= 0.0f && point.y() <= 1.0f) {
                m_spline->insertPoint(point.x(), point.y());
                emit splineChanged();
            }
        } else if (m_mode == DeleteMode) {
            m_selected = pickPoint(m_lastPosition);
            if (m_selected >= 0)
                deleteSelectedPoint();
        }
    }
    updateRange();
    redraw();
}

void OxSplineView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_spline)
        return;
    m_lastPosition = event->pos();
    QVector3D point;
    // During a move, button() is empty, so the held buttons are tested. Only the height changes,
    // which keeps the points in their order along x. Dragging to 1.2 is ignored, and the point
    // stays at its last accepted height.
    if ((event->buttons() & Qt::LeftButton) && m_selected >= 0 && m_mode == MoveMode && sceneAt(m_lastPosition, point) &&
        point.y() >= 0.0f && point.y() <= 1.0f)
        m_spline->setY(m_selected, point.y());
    updateRange();
    redraw();
}

void OxSplineView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_spline)
        return;
    m_lastPosition = event->pos();
    // The scene is refreshed here, once at the end of a drag, and not for every mouse movement.
    if (event->button() == Qt::LeftButton && m_selected >= 0) {
        emit splineChanged();
        updateRange();
        redraw();
        updateScene();
    }
}

// Left empty because Qt's default handler would treat the second press of a double-click as
// another mouse press, and so as another edit.
void OxSplineView::mouseDoubleClickEvent(QMouseEvent*) {}

void OxSplineView::keyPressEvent(QKeyEvent*) {}

void OxSplineView::keyReleaseEvent(QKeyEvent*) {}

int OxSplineView::pickPoint(const QPoint& at)
{
    if (!m_spline || at.x() < 0 || at.y() < 0 || at.x() > width() || at.y() > height())
        return -1;
    // Picking runs from mouse events, outside paintGL, so the context has to be made current
    // first.
    makeCurrent();
    std::vector<GLuint> buffer(kSelectBufferSize);
    // OpenGL requires the buffer to be set before selection mode is entered.
    glSelectBuffer(kSelectBufferSize, buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    // glLoadName replaces the top of the name stack and fails on an empty one, so a placeholder is
    // pushed. Read as an int it is -1, which lastPickedName skips.
    glPushName(GLuint(-1));
    m_picking = true;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const QPointF window(at.x(), m_viewport.height() - at.y());
    // The pick matrix goes before the projection, and the glOrtho call must match the one in
    // loadProjection, or clicks would select points other than those shown.
    glMultMatrixf(OxSplineViewMath::pickRegion(window, kPickSize, m_viewport).constData());
    glOrtho(0.0, 1.0, m_yMin - kMargin, m_yMax + kMargin, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    drawPoints();
    m_picking = false;
    // Leaving selection mode returns the number of hits, or a negative number if the buffer
    // overflowed, which counts as no hit below.
    const int hits = glRenderMode(GL_RENDER);
    // Replaces the narrowed pick projection with the normal one.
    loadProjection();
    return hits > 0 ? OxSplineViewMath::lastPickedName(buffer.data(), kSelectBufferSize, hits) : -1;
}

void OxSplineView::initializeGL()
{
    qglClearColor(m_background);
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void OxSplineView::resizeGL(int width, int height)
{
    glViewport(0, 0, width, height);
}

void OxSplineView::loadProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, m_yMin - kMargin, m_yMax + kMargin, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    m_viewport = QRect(viewport[0], viewport[1], viewport[2], viewport[3]);
    // QMatrix4x4 stores its floats by column, as OpenGL does, so it can be filled directly.
    glGetFloatv(GL_PROJECTION_MATRIX, m_projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, m_modelView.data());
}

void OxSplineView::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    loadProjection();
    if (!m_picking)
        drawBackground();
    // The curve and the points share one depth; without the test, the points drawn later cover the
    // curve.
    glDisable(GL_DEPTH_TEST);
    if (!m_picking)
        drawCurve();
    drawPoints();
    glEnable(GL_DEPTH_TEST);
}

void OxSplineView::drawBackground() const
{
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    // Slightly behind depth 0, where the lines lie, so the depth test lets them show on top.
    glVertex3f(-kMargin, m_yMin - kMargin, -0.01f);
    glVertex3f(1.0f + kMargin, m_yMin - kMargin, -0.01f);
    glVertex3f(1.0f + kMargin, m_yMax + kMargin, -0.01f);
    glVertex3f(-kMargin, m_yMax + kMargin, -0.01f);
    glEnd();
    if (m_grid) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, 0xCCCC);
        glLineWidth(1.0f);
        glColor4f(0.5f, 0.5f, 0.5f, 0.5f);
        glBegin(GL_LINES);
        // For the range 0 to 1 this gives 10 steps, so 11 positions from 0 to 1, each mirrored
        // below zero. The height range also serves as the lines' x extent, which covers the width
        // because it includes 0 to 1.
        const int steps = int((m_yMax - m_yMin) / 0.1f);
        for (int i = 0; i <= steps; ++i) {
            const float at = 0.1f * float(i);
            for (float offset : {at, -at}) {
                line(offset, m_yMin, offset, m_yMax);
                line(m_yMin, offset, m_yMax, offset);
            }
        }
        glEnd();
        glDisable(GL_LINE_STIPPLE);
    }
    glLineWidth(2.0f);
    glColor4f(0.3f, 0.3f, 0.3f, 1.0f);
    glBegin(GL_LINES);
    line(m_yMin, m_yMin, m_yMax, m_yMin);
    line(m_yMin, m_yMax, m_yMax, m_yMax);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    line(m_yMin, 1.0f, m_yMax, 1.0f);
    line(m_yMin, 0.0f, m_yMax, 0.0f);
    glEnd();
    glLineWidth(1.0f);
}

void OxSplineView::drawCurve() const
{
    if (!m_spline || m_viewport.width() <= 0)
        return;
    glColor4f(0.0f, 0.0f, 1.0f, 1.0f);
    glBegin(GL_LINE_STRIP);
    const int width = m_viewport.width();
    // Takes one sample per pixel column plus the one at x = 1: 301 samples for a width of 300.
    for (int pixel = 0; pixel <= width; ++pixel) {
        const float x = float(pixel) / float(width);
        glVertex2f(x, m_spline->getValue(x));
    }
    glEnd();
}

void OxSplineView::drawPoints() const
{
    if (!m_spline || m_viewport.height() <= 0)
        return;
    const float halfWidth = kMargin;
    // Scaled by the aspect ratio to look square: at 400 by 200 pixels and a range of 0 to 1, 0.01
    // by 0.02 is about 4 pixels each way.
    const float halfHeight = kMargin * float(m_viewport.width()) / float(m_viewport.height());
    for (int i = 0; i < m_spline->getNumPoints(); ++i) {
        if (i == m_selected)
            glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
        else
            glColor4f(0.0f, 0.0f, 1.0f, 1.0f);
        // OpenGL ignores this outside selection mode, so the same drawing code serves both
        // painting and picking.
        glLoadName(GLuint(i));
        const float x = m_spline->getX(i);
        const float y = m_spline->getY(i);
        glRectf(x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);
    }
}
