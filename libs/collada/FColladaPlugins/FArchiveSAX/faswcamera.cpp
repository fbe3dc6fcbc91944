#include "faswcamera.h"

#include "fcdcamera.h"

namespace {

struct CameraProjectionNames {
    const char* element;
    const char* horizontal;
    const char* vertical;
};

CameraProjectionNames ProjectionNamesOf(FCDCamera::Projection projection)
{
    switch (projection) {
    case FCDCamera::PERSPECTIVE:
        return {"perspective", "xfov", "yfov"};
    case FCDCamera::ORTHOGRAPHIC:
        return {"orthographic", "xmag", "ymag"};
    }
    return {"unknown", "unknown", "unknown"};
}

} // namespace

FASWCamera::FASWCamera(FASExportDocument& exportDocument, FCDCamera* camera)
    : FASWEntity(exportDocument, camera), m_camera(camera)
{
}

void FASWCamera::Write()
{
    OpenElement("camera");
    WriteEntityStart();
    OpenElement("optics");
    OpenElement("technique_common");
    const CameraProjectionNames names = ProjectionNamesOf(m_camera->GetProjection());
    OpenElement(names.element);
    const bool horizontal = m_camera->HasHorizontalView();
    const bool vertical = m_camera->HasVerticalView();
    if (horizontal)
        WriteAnimatable(names.horizontal, m_camera->GetViewX(), names.horizontal);
    if (!horizontal || vertical)
        WriteAnimatable(names.vertical, m_camera->GetViewY(), names.vertical);
    if (!horizontal || !vertical)
        WriteAnimatable("aspect_ratio", m_camera->GetAspectRatio(), "aspect_ratio");
    WriteAnimatable("znear", m_camera->GetNearZ(), "near_clip");
    WriteAnimatable("zfar", m_camera->GetFarZ(), "far_clip");
    CloseElement();
    CloseElement();
    CloseElement();
    WriteEntityEnd();
    CloseElement();
}
