/*
 * Turns a node's four-row world transform into the 16 floats OpenGL expects and multiplies them
 * onto the current matrix.
 */
#include "oxnodeworldtransform.h"

#include "oxmatrix3.h"
#include "oxnode.h"
#include "oxvec3.h"

#include <qopengl.h>

void oxMultWorldTransform(const OxNode& node)
{
    const OxMatrix3 world = node.getWSTransform();
    GLfloat matrix[16] = {};
    for (int row = 0; row < 4; ++row) {
        const OxVec3 r = world.getRow(row);
        matrix[row * 4] = r.x;
        matrix[row * 4 + 1] = r.y;
        matrix[row * 4 + 2] = r.z;
        // Row 3 lands in elements 12 to 15, where OpenGL reads the translation, and its last
        // element must be 1.
        matrix[row * 4 + 3] = row == 3 ? 1.0f : 0.0f;
    }
    glMultMatrixf(matrix);
}
