/*
 * Stores image depth in a shadow map and saves it on close. The constructor sizes the map for the
 * crop window, writeBucket copies each tile into place, and close writes the map once all buckets
 * are in.
 */
#include "dldepthmapdisplay.h"

DlDepthMapDisplay::DlDepthMapDisplay(const std::string& path, const DlFrameInfo& frame) : m_path(path)
{
    m_map.width = frame.width;
    m_map.height = frame.height;
    m_map.worldToCamera = frame.worldToCamera;
    m_map.perspective = frame.perspective;
    m_map.tanHalfFov = frame.tanHalfFov;
    // The map covers the crop window's part of the screen.
    const float sx = (frame.screen[1] - frame.screen[0]) / float(frame.fullWidth);
    // With screen x from -1 to 1, a full width of 100, originX 25 and width 50, sx is 0.02 and the
    // map spans -0.5 to 0.5.
    const float sy = (frame.screen[3] - frame.screen[2]) / float(frame.fullHeight);
    m_map.screen[0] = frame.screen[0] + sx * float(frame.originX);
    m_map.screen[1] = m_map.screen[0] + sx * float(frame.width);
    // Rows count downwards from the top, so originY is taken off the upper screen edge.
    m_map.screen[3] = frame.screen[3] - sy * float(frame.originY);
    m_map.screen[2] = m_map.screen[3] - sy * float(frame.height);
    // Pixels that no bucket covers keep this far depth.
    m_map.depth.assign(size_t(frame.width) * size_t(frame.height), 1e30f);
}

bool DlDepthMapDisplay::writeBucket(int x, int y, int w, int h, const float*, const float* depth)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            m_map.depth[size_t(y + j) * size_t(m_map.width) + size_t(x + i)] = depth[size_t(j) * size_t(w) + size_t(i)];
    return true;
}

bool DlDepthMapDisplay::close(std::string* error)
{
    std::string message;
    if (m_map.write(m_path, &message))
        return true;
    *error = "cannot write depth map \"" + m_path + "\": " + message;
    return false;
}
