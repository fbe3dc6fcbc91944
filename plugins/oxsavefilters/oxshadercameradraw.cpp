// How a shader camera draws its avatar in the viewport.
#include "oxdrawstyle.h"
#include "oxnodeworldtransform.h"
#include "oxshaderavatar.h"
#include "oxshadercamera.h"
#include "oxshadercameraprivate.h"

#include <qopengl.h>

void OxShaderCamera::draw(const OxDrawStyle& style) const
{
    // The pick pass picks the camera by its icon.
    if (style.isPickPass() || !isVisible() || !d->avatar)
        return;
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    oxMultWorldTransform(*this);
    glColor3f(0.6f, 0.6f, 0.6f);
    d->avatar->draw();
    glPopMatrix();
    glPopAttrib();
}
