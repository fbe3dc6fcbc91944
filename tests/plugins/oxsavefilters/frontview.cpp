/*
 * Draws through a callback into the current GL context under a fixed orthographic view and reads
 * the pixels back.
 */
#include "frontview.h"

#include <qopengl.h>

namespace oxtest {

QImage drawnFrontView(int size, double half, const std::function<void()>& draw)
{
    glViewport(0, 0, size, size);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -1000.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    glFinish();
    QImage image(size, size, QImage::Format_RGBA8888);
    // Four bytes per pixel on both sides let GL's rows land unpadded in the image's scan lines.
    glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image;
}

} // namespace oxtest
