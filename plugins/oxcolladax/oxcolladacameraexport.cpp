#include "oxcolladacameraexport.h"

#include "oxcamera.h"
#include "oxcolladatext.h"
#include "oxoxacolladaexporterprivate.h"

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
    documentCamera->SetProjection(camera->getType() == OxCamera::Perspective ? Perspective : Orthographic);
    documentCamera->SetFarZ(camera->getFarPlane());
    documentCamera->SetNearZ(camera->getNearPlane());
    CioSmartPtr<ICioCameraInstance> instance;
    if (documentNode->CreateCameraInstance(instance.Slot()) != CIO_OK || !instance)
        return false;
    instance->SetCamera(documentCamera);
    return true;
}
