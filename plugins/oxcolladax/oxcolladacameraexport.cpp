#include "oxcolladacameraexport.h"

#include "oxcamera.h"
#include "oxcolladacameraframe.h"
#include "oxcolladatext.h"
#include "oxoxacolladaexporterprivate.h"

#include <QtMath>

namespace {

// Projections of the document's cameras.
enum DocumentProjection { Perspective = 1, Orthographic = 2 };

} // namespace

bool OxColladaCameraExport::exportCamera(OxCamera* camera, ICioNode* documentNode)
{
    if (!d.document || !camera || !documentNode)
        return false;
    CioSmartPtr<ICioCamera> documentCamera;
    if (d.document->CreateCamera(OxColladaText::name(camera->getName()).constData(), documentCamera.Slot()) != CIO_OK ||
        !documentCamera)
        return false;
    const bool perspective = camera->getType() == OxCamera::Perspective;
    documentCamera->SetProjection(perspective ? Perspective : Orthographic);
    // The vertical view of the camera's 36 x 24 mm frame, or half the frame's height.
    if (perspective)
        documentCamera->SetYFov(qRadiansToDegrees(camera->getFieldOfView()));
    else
        documentCamera->SetYMag(camera->getOrthoZoom());
    documentCamera->SetAspectRatio(OxColladaCameraFrame::kAspect);
    documentCamera->SetFarZ(camera->getFarPlane());
    documentCamera->SetNearZ(camera->getNearPlane());
    CioSmartPtr<ICioCameraInstance> instance;
    if (documentNode->CreateCameraInstance(instance.Slot()) != CIO_OK || !instance)
        return false;
    instance->SetCamera(documentCamera);
    return true;
}
