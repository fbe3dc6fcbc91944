/*
 * Presents a kit camera through the library's interface, translating projection codes and passing
 * the optical values through. A camera object is usable after Create, which adds a new kit camera,
 * or Attach, which takes a loaded one; before that the setters that check the kit camera fail.
 * Field of view and magnification share one pair of kit values, one for each direction, so the
 * projection decides how they are to be read.
 */
#include "tcamera.h"

#include "ciokitfloat.h"
#include "ciotextsequal.h"
#include "fcdcamera.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "futrackedptr.h"

#include <string>

// Holds the name given to the constructor until Create replaces it with the camera's id; Attach
// stores the loaded id here.
struct TCamera::Record {
    std::string name;
};

namespace {

using CameraView = void (FCDCamera::*)(float);

// Takes the kit setter as a member pointer, so that both directions share one null check.
unsigned long cameraSetView(FCDCamera* camera, CameraView setView, float value)
{
    if (!camera)
        return CIO_E_FAILED;
    (camera->*setView)(value);
    return CIO_OK;
}

} // namespace

TCamera::TCamera(const char* name, ICioDocument* document) : TDocumentEntity(document), m_record(new Record)
{
    if (document && name)
        m_record->name = name;
}

TCamera::~TCamera() = default;

bool TCamera::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* camera = other ? static_cast<ICioCamera*>(other->QueryInterface("ICioCamera", &part)) : nullptr;
    // The values must match exactly, and so must the ids: two cameras with the same optics but
    // different ids are not equal.
    return camera && GetProjection() == camera->GetProjection() && GetAspectRatio() == camera->GetAspectRatio() &&
           GetNearZ() == camera->GetNearZ() && GetFarZ() == camera->GetFarZ() && GetXFov() == camera->GetXFov() &&
           GetYFov() == camera->GetYFov() && GetXMag() == camera->GetXMag() && GetYMag() == camera->GetYMag() &&
           CioTextsEqual(GetId(), camera->GetId());
}

unsigned long TCamera::Create()
{
    ICioDocument* document = m_document;
    FCDocument* kit = document ? static_cast<FCDocument*>(document->GetNativeObject()) : nullptr;
    if (!kit)
        return CIO_E_FAILED;
    // The plain name is copied first, because the record is overwritten with the id on the next
    // line while the kit camera still needs the plain name below. If the unique id for Cam is Cam,
    // the camera gets the id Cam-camera and the name Cam.
    const std::string name = m_record->name;
    m_record->name = std::string(document->MakeUniqueId(name.c_str())) + "-camera";
    FCDCamera* camera = kit->GetCameraLibrary()->AddEntity();
    m_kit = camera;
    camera->SetDaeId(m_record->name);
    // Some readers take only cameras with a name.
    camera->SetName(name);
    return CIO_OK;
}

unsigned long TCamera::Attach(void* native)
{
    FCDCamera* camera = FUDynamicCast<FCDCamera>(static_cast<FUObject*>(native));
    // Assigned before the check, so a failed attach also drops the camera held until then.
    m_kit = camera;
    if (!camera)
        return CIO_E_FAILED;
    m_record->name = camera->GetDaeId();
    // A file gives no aspect ratio with both views: it follows from them, as when they are set.
    if (camera->HasHorizontalView() && camera->HasVerticalView())
        camera->SetFovX(camera->GetViewX().Get());
    return CIO_OK;
}

unsigned long TCamera::SetProjection(int projection)
{
    // The code is checked before the kit camera, so a bad code gives the argument error even when
    // there is no camera.
    if (projection != 1 && projection != 2)
        return CIO_E_NULL_POINTER;
    if (!m_kit)
        return CIO_E_FAILED;
    m_kit->SetProjection(projection == 1 ? FCDCamera::PERSPECTIVE : FCDCamera::ORTHOGRAPHIC);
    return CIO_OK;
}

unsigned long TCamera::SetAspectRatio(float ratio)
{
    return CioSetKitFloat(m_kit, &FCDCamera::GetAspectRatio, ratio);
}

unsigned long TCamera::SetNearZ(float z)
{
    return CioSetKitFloat(m_kit, &FCDCamera::GetNearZ, z);
}

unsigned long TCamera::SetFarZ(float z)
{
    return CioSetKitFloat(m_kit, &FCDCamera::GetFarZ, z);
}

unsigned long TCamera::SetXFov(float value)
{
    return cameraSetView(m_kit, &FCDCamera::SetFovX, value);
}

unsigned long TCamera::SetYFov(float value)
{
    return cameraSetView(m_kit, &FCDCamera::SetFovY, value);
}

unsigned long TCamera::SetXMag(float value)
{
    // Overwrites the same kit value as SetXFov, so the later of the two calls wins whatever the
    // projection.
    return SetXFov(value);
}

unsigned long TCamera::SetYMag(float value)
{
    return SetYFov(value);
}

int TCamera::GetProjection()
{
    if (!m_kit)
        return 0;
    switch (m_kit->GetProjection()) {
    case FCDCamera::PERSPECTIVE:
        return 1;
    case FCDCamera::ORTHOGRAPHIC:
        return 2;
    // A projection of another kind reads as 0, the same as no camera; SetProjection does not
    // accept 0 back.
    default:
        return 0;
    }
}

float TCamera::GetAspectRatio()
{
    return CioKitFloat(m_kit, &FCDCamera::GetAspectRatio);
}

float TCamera::GetNearZ()
{
    return CioKitFloat(m_kit, &FCDCamera::GetNearZ);
}

float TCamera::GetFarZ()
{
    return CioKitFloat(m_kit, &FCDCamera::GetFarZ);
}

float TCamera::GetXFov()
{
    return CioKitFloat(m_kit, &FCDCamera::GetViewX);
}

float TCamera::GetYFov()
{
    return CioKitFloat(m_kit, &FCDCamera::GetViewY);
}

float TCamera::GetXMag()
{
    return GetXFov();
}

float TCamera::GetYMag()
{
    return GetYFov();
}

bool TCamera::HasXView()
{
    // Tells a view that is present from one that is not, which the float from GetXFov alone does
    // not show.
    return m_kit && m_kit->HasHorizontalView();
}

bool TCamera::HasYView()
{
    return m_kit && m_kit->HasVerticalView();
}
