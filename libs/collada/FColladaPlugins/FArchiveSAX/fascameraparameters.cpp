/*
 * Maps each view element to one of the camera's animatable floats and pushes a single kind of
 * reader for whichever was chosen.
 */
#include "fascameraparameters.h"

#include <cstring>

#include "fascodes.h"
#include "fasprimitiveanimatable.h"
#include "fcdcamera.h"
#include "fuerror.h"

bool FASCameraParameters::ChildElement(const char* name, const char**)
{
    FCDCamera& camera = *m_camera;
    FCDParameterAnimatableFloat* member = nullptr;
    if (std::strcmp(name, "xfov") == 0 || std::strcmp(name, "xmag") == 0) {
        member = &camera.GetViewX();
        // The flag is set when the element starts, before its value is read, so it records that
        // the element was present and not what it held.
        camera.SetFlag(FCDCamera::HAS_HORIZONTAL_VIEW, true);
    } else if (std::strcmp(name, "yfov") == 0 || std::strcmp(name, "ymag") == 0) {
        member = &camera.GetViewY();
        camera.SetFlag(FCDCamera::HAS_VERTICAL_VIEW, true);
    } else if (std::strcmp(name, "aspect_ratio") == 0) {
        member = &camera.GetAspectRatio();
    } else if (std::strcmp(name, "znear") == 0) {
        member = &camera.GetNearZ();
    } else if (std::strcmp(name, "zfar") == 0) {
        member = &camera.GetFarZ();
    }
    // A member still null means that no name matched; such an element gives a warning and leaves
    // the camera unchanged.
    if (member != nullptr)
        PushChild(new FASPrimitiveAnimatable<float, 0>(GetImportDocument(), *member));
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_CAMERA_PARAMETER, GetLineNumber());
    return true;
}
