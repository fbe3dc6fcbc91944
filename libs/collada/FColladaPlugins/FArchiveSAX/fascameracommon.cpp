/*
 * Sets the camera's projection from the element's name, then pushes one parameter reader for both
 * projections. An unknown projection gives a warning and returns early, so its parameters are not
 * read.
 */
#include "fascameracommon.h"

#include <cstring>

#include "fascameraparameters.h"
#include "fascodes.h"
#include "fcdcamera.h"
#include "fuerror.h"

bool FASCameraCommon::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "orthographic") == 0) {
        m_camera->SetProjection(FCDCamera::ORTHOGRAPHIC);
    } else if (std::strcmp(name, "perspective") == 0) {
        m_camera->SetProjection(FCDCamera::PERSPECTIVE);
    } else {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_CAMERA_PROJECTION, GetLineNumber());
        return true;
    }
    PushChild(new FASCameraParameters(GetImportDocument(), m_camera));
    return true;
}
