/*
 * Turns a box and its transform into eight world-space corners and draws them as quads or lines.
 * Both drawing modes rely on the corner numbering, in which each bit of the index selects one
 * axis.
 */
#include "oxorientedbox3.h"

#include <qopengl.h>

OxVec3 OxOrientedBox3::getCorner(int index) const
{
    const OxVec3& lo = m_box.getMin();
    const OxVec3& hi = m_box.getMax();
    // Index 5 (binary 101) takes the maximum x, minimum y and maximum z before the transform.
    return m_transform * OxVec3((index & 1) ? hi.x : lo.x, (index & 2) ? hi.y : lo.y, (index & 4) ? hi.z : lo.z);
}

void OxOrientedBox3::glDraw(bool filled) const
{
    if (isEmpty())
        return;
    OxVec3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = getCorner(i);
    if (filled) {
        // Each face lists its corners counter-clockwise as seen from outside; a mirroring
        // transform reverses that.
        static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        glBegin(GL_QUADS);
        for (const auto& face : faces)
            for (int corner : face)
                glVertex3f(corners[corner].x, corners[corner].y, corners[corner].z);
        glEnd();
        return;
    }
    // Each edge joins two corners that differ in one coordinate.
    glBegin(GL_LINES);
    // Going only from a clear bit to a set one draws an edge once: corner 0 starts three edges,
    // corner 3 only 3-7, corner 7 none.
    for (int from = 0; from < 8; ++from) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (from & bit)
                continue;
            const OxVec3& a = corners[from];
            const OxVec3& b = corners[from | bit];
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
        }
    }
    glEnd();
}
