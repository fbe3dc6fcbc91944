#include "oxscenedrawer.h"

#include "oxdrawstyle.h"

#include <qopengl.h>

OxSceneDrawer::OxSceneDrawer() = default;

OxSceneDrawer::~OxSceneDrawer() = default;

void OxSceneDrawer::draw(const OxDrawStyle& style, Ox3DViewport* viewport)
{
    Q_UNUSED(viewport);
    if (m_groundVisible)
        drawGround(style);
}

bool OxSceneDrawer::getBounds(QVector3D& boxMin, QVector3D& boxMax) const
{
    if (!m_groundVisible)
        return false;
    boxMin = QVector3D(-m_groundSize, 0.0f, -m_groundSize);
    boxMax = QVector3D(m_groundSize, 0.0f, m_groundSize);
    return true;
}

bool OxSceneDrawer::selectPicked(int nodeIndex)
{
    Q_UNUSED(nodeIndex);
    return false;
}

void OxSceneDrawer::drawGround(const OxDrawStyle& style)
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    const float size = m_groundSize;
    if (style.isPickPass()) {
        // Pick colour 0: the floor is no pickable thing, but it has depth.
        glColor3ub(0, 0, 0);
        glBegin(GL_QUADS);
        glVertex3f(-size, 0.0f, -size);
        glVertex3f(-size, 0.0f, size);
        glVertex3f(size, 0.0f, size);
        glVertex3f(size, 0.0f, -size);
        glEnd();
        glPopAttrib();
        return;
    }
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    const int lines = int(size / m_gridSpacing);
    for (int i = -lines; i <= lines; ++i) {
        const QColor& colour = i == 0 ? m_axisColor : m_gridColor;
        glColor3ub(GLubyte(colour.red()), GLubyte(colour.green()), GLubyte(colour.blue()));
        const float at = float(i) * m_gridSpacing;
        glVertex3f(at, 0.0f, -size);
        glVertex3f(at, 0.0f, size);
        glVertex3f(-size, 0.0f, at);
        glVertex3f(size, 0.0f, at);
    }
    glEnd();
    glPopAttrib();
}
