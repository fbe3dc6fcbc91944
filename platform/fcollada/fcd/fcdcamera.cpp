/*
 * Sets up a camera and keeps its aspect ratio in step with its two views. SetFovX and SetFovY
 * store a view, raise its flag and then recompute the ratio, in that order, because the update
 * returns early while a flag is missing.
 */
#include "fcdcamera.h"

#include <cmath>

FU_IMPLEMENT_OBJECT_TYPE(FCDCamera, FCDEntity)

FCDCamera::FCDCamera(FCDocument* document)
    : FCDEntity(document), m_viewX(this, 60.0f), m_viewY(this, 60.0f), m_aspectRatio(this, 1.0f), m_nearZ(this, 1.0f),
      m_farZ(this, 1000.0f)
{
}

void FCDCamera::SetFovX(float view)
{
    m_viewX = view;
    SetFlag(HAS_HORIZONTAL_VIEW, true);
    UpdateAspectRatio();
}

void FCDCamera::SetFovY(float view)
{
    m_viewY = view;
    SetFlag(HAS_VERTICAL_VIEW, true);
    UpdateAspectRatio();
}

void FCDCamera::UpdateAspectRatio()
{
    // A default view of 60 does not count as given, so setting just one view leaves the ratio
    // alone.
    if (!HasHorizontalView() || !HasVerticalView())
        return;
    const float x = m_viewX.Get(), y = m_viewY.Get();
    if (m_projection == ORTHOGRAPHIC) {
        // A vertical view of zero keeps the old ratio instead of dividing by zero.
        if (y != 0.0f)
            m_aspectRatio = x / y;
        return;
    }
    const float degrees = 3.14159265358979f / 360.0f; // half the angle, in radians
    // Views of 90 and 60 degrees give tan 45 / tan 30, a ratio of about 1.732.
    const float tanY = std::tan(y * degrees);
    if (tanY != 0.0f)
        m_aspectRatio = std::tan(x * degrees) / tanY;
}
