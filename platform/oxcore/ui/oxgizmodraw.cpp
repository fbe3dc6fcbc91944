/*
 * Draws arrows and rings for gizmos in immediate-mode OpenGL and sizes them in screen pixels. The
 * calls work on the current context and its matrices, so the caller sets up the transform, then
 * colour and line width, and draws last. In a pick pass the same shapes get a colour per part and
 * thicker lines.
 */
#include "oxgizmodraw.h"

#include "oxdrawstyle.h"
#include "oxvec3.h"

#include <QMatrix4x4>
#include <QRect>
#include <QVector3D>
#include <QtMath>
#include <cmath>
#include <qopengl.h>

namespace {

// 51 points make 50 segments, as the last point falls on the first again.
constexpr int kCirclePoints = 51;
constexpr float kPickLineWidth = 10.0f;

// `axis` must be 0, 1 or 2, as it indexes the array unchecked. For axis 1, `first` goes to x and
// `second` to z.
void vertexOnAxes(int axis, float along, float first, float second)
{
    // The two other axes in the order x, y, z.
    float v[3] = {0, 0, 0};
    v[axis] = along;
    v[axis == 0 ? 1 : 0] = first;
    v[axis == 2 ? 1 : 2] = second;
    glVertex3fv(v);
}

// The circle's points, (cos, sin) times `radius`.
void circlePoint(int index, float radius, float& first, float& second)
{
    const float angle = float(index) * 2.0f * float(M_PI) / float(kCirclePoints - 1);
    first = std::cos(angle) * radius;
    second = std::sin(angle) * radius;
}

} // namespace

// Gives the length, in the units of `point`, that covers `pixels` on screen at that point's depth.
// In a parallel view showing 10 units across 200 pixels, 20 pixels give 1. Zero means no usable
// size.
float OxGizmoDraw::pixelSizeAt(float pixels, const OxVec3& point)
{
    QMatrix4x4 projection;
    QMatrix4x4 modelView;
    GLint viewport[4] = {0, 0, 0, 0};
    // QMatrix4x4 stores its floats by column, as OpenGL does, so no transposing is needed.
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
    glGetIntegerv(GL_VIEWPORT, viewport);
    const QRect area(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (area.isEmpty())
        return 0.0f;
    const QVector3D world(point.x, point.y, point.z);
    const QVector3D window = world.project(modelView, projection, area);
    // Moves sideways in the window at unchanged depth and maps back; the distance between the two
    // points is the answer.
    const QVector3D aside = QVector3D(window.x() + pixels, window.y(), window.z()).unproject(modelView, projection, area);
    const float length = (aside - world).length();
    return std::isfinite(length) ? length : 0.0f;
}

void OxGizmoDraw::drawArrow(int axis, float length)
{
    // An arrow of length 20 has a line up to 17 and a head of radius 1 over the last 3.
    const float shaft = 0.85f * length;
    const float radius = length / 20.0f;
    glBegin(GL_LINES);
    vertexOnAxes(axis, 0, 0, 0);
    vertexOnAxes(axis, shaft, 0, 0);
    glEnd();
    float first = 0;
    float second = 0;
    glBegin(GL_TRIANGLE_FAN);
    vertexOnAxes(axis, length, 0, 0);
    // A fan doesn't close by itself, so the rim needs the repeated last point.
    for (int i = 0; i < kCirclePoints; ++i) {
        circlePoint(i, radius, first, second);
        vertexOnAxes(axis, shaft, first, second);
    }
    glEnd();
    glBegin(GL_POLYGON);
    for (int i = 0; i < kCirclePoints; ++i) {
        circlePoint(i, radius, first, second);
        vertexOnAxes(axis, shaft, first, second);
    }
    glEnd();
}

void OxGizmoDraw::drawRing(int axis, float radius)
{
    float first = 0;
    float second = 0;
    glBegin(GL_LINE_LOOP);
    // GL_LINE_LOOP joins the last point to the first, so the repeated one is left out.
    for (int i = 0; i < kCirclePoints - 1; ++i) {
        circlePoint(i, radius, first, second);
        vertexOnAxes(axis, 0, first, second);
    }
    glEnd();
}

QColor OxGizmoDraw::axisColor(int axis)
{
    static const QColor colours[3] = {QColor::fromRgbF(0.9, 0, 0), QColor::fromRgbF(0, 0.9, 0), QColor::fromRgbF(0, 0, 0.9)};
    return colours[qBound(0, axis, 2)];
}

void OxGizmoDraw::setPartColor(const OxDrawStyle& style, int part, int picked, const QColor& colour)
{
    // The pick pass is tested first, so the yellow highlight can't replace the colour that
    // identifies a part.
    const QColor drawn = style.isPickPass() ? OxDrawStyle::gizmoPickColor(part) : part == picked ? QColor(Qt::yellow) : colour;
    glColor3ub(GLubyte(drawn.red()), GLubyte(drawn.green()), GLubyte(drawn.blue()));
}

void OxGizmoDraw::setLineWidth(const OxDrawStyle& style)
{
    if (!style.isPickPass()) {
        glLineWidth(1.0f);
        return;
    }
    // Wide lines are easier to hit. The width is 10 or the driver's maximum if that is lower, so a
    // maximum of 7 gives 7. Call this outside glBegin and glEnd, where OpenGL forbids these calls.
    GLfloat range[2] = {1.0f, 1.0f};
    glGetFloatv(GL_LINE_WIDTH_RANGE, range);
    glLineWidth(qMin(range[1], kPickLineWidth));
}
