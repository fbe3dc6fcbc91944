#include "oxcolladacameraexport.h"

#include "oxapp.h"
#include "oxcamera.h"
#include "oxcolladacameraframe.h"
#include "oxcolladatext.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"

#include <QtMath>

namespace {

// Projections of the document's cameras.
enum DocumentProjection { Perspective = 1, Orthographic = 2 };

// Width over height of the scene's render, or the core's frame without a usable render size.
float renderAspect()
{
    const OxRenderOptions* options = oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getRenderOptions() : nullptr;
    const QSize size = options ? options->getImageSize() : QSize();
    return size.width() > 0 && size.height() > 0 ? float(size.width()) / float(size.height()) : OxColladaCameraFrame::kAspect;
}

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
    documentCamera->SetAspectRatio(renderAspect());
    documentCamera->SetFarZ(camera->getFarPlane());
    documentCamera->SetNearZ(camera->getNearPlane());
    CioSmartPtr<ICioCameraInstance> instance;
    if (documentNode->CreateCameraInstance(instance.Slot()) != CIO_OK || !instance)
        return false;
    instance->SetCamera(documentCamera);
    return true;
}
