/*
 * Writes a camera as an "optics" block whose element names depend on the projection. The views,
 * aspect ratio and clip planes go out as animatable children, each with the sid that an animation
 * can target.
 */
#include "faswcamera.h"

#include <memory>

#include "faswanimatablevalue.h"
#include "fcdcamera.h"

namespace {

// The projection's element and the names of its two view children, which also serve as their sids.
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
    const auto writeFloat = [this](const char* element, FCDParameterAnimatableFloat& value, const char* sid) {
        WriteChild(std::make_unique<FASWAnimatableFloat>(GetExportDocument(), element, value, sid));
    };
    const bool horizontal = m_camera->HasHorizontalView();
    const bool vertical = m_camera->HasVerticalView();
    if (horizontal)
        writeFloat(names.horizontal, m_camera->GetViewX(), names.horizontal);
    // The vertical view is also the fallback when neither view was given. Horizontal alone gives
    // xfov and aspect_ratio; vertical alone or neither gives yfov and aspect_ratio; both give xfov
    // and yfov without a ratio.
    if (!horizontal || vertical)
        writeFloat(names.vertical, m_camera->GetViewY(), names.vertical);
    if (!horizontal || !vertical)
        writeFloat("aspect_ratio", m_camera->GetAspectRatio(), "aspect_ratio");
    // The sids of the clip planes differ from their element names.
    writeFloat("znear", m_camera->GetNearZ(), "near_clip");
    writeFloat("zfar", m_camera->GetFarZ(), "far_clip");
    CloseElement();
    CloseElement();
    CloseElement();
    WriteEntityEnd();
    CloseElement();
}
