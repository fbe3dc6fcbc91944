#include "oxcolladacameraimport.h"

#include "oxbasiccamera.h"
#include "oxcolladacameraframe.h"
#include "oxcolladaclassattributereader.h"
#include "oxfloatproperty.h"
#include "oxscenekeys.h"

#include <QtMath>
#include <cmath>

namespace {

// Projections of the document's cameras.
enum ImportedProjection { PerspectiveProjection = 1, OrthographicProjection = 2 };

// The file's aspect ratio, or the core's frame where it gives none that can be used.
float aspectOf(ICioCamera* camera)
{
    const float aspect = camera->GetAspectRatio();
    return std::isfinite(aspect) && aspect > 0.0f ? aspect : OxColladaCameraFrame::kAspect;
}

// The tangent of half the vertical field of view, from whichever view the file gives; 0 without one.
float halfVerticalTangent(ICioCamera* camera)
{
    if (camera->HasYView())
        return std::tan(qDegreesToRadians(camera->GetYFov()) * 0.5f);
    if (camera->HasXView())
        return std::tan(qDegreesToRadians(camera->GetXFov()) * 0.5f) / aspectOf(camera);
    return 0.0f;
}

// Half the view's height, from whichever magnification the file gives; 0 without one.
float halfHeight(ICioCamera* camera)
{
    if (camera->HasYView())
        return camera->GetYMag();
    if (camera->HasXView())
        return camera->GetXMag() / aspectOf(camera);
    return 0.0f;
}

void setIfUsable(OxProperty* property, float value)
{
    auto* channel = qobject_cast<OxFloatProperty*>(property);
    if (channel && std::isfinite(value) && value > 0.0f)
        channel->setValue(value);
}

// The file's view and clipping planes; the node's own properties, imported afterwards, win over them.
void takeView(OxCamera* made, ICioCamera* camera, float unitScale)
{
    if (camera->GetProjection() == OrthographicProjection) {
        setIfUsable(made->findProperty(OxSceneKeys::kOrthoZoom), halfHeight(camera) * unitScale);
    } else {
        const float tangent = halfVerticalTangent(camera);
        if (tangent > 0.0f)
            setIfUsable(made->getFocalLengthChannel(), OxColladaCameraFrame::kHalfHeight / tangent);
    }
    const float nearPlane = camera->GetNearZ() * unitScale;
    const float farPlane = camera->GetFarZ() * unitScale;
    if (std::isfinite(nearPlane) && std::isfinite(farPlane) && nearPlane > 0.0f && farPlane > nearPlane)
        made->setClippingPlanes(nearPlane, farPlane);
}

} // namespace

OxNode* OxColladaCameraImport::createCamera(ICioCameraInstance* instance, double unitScale)
{
    ICioCamera* camera = instance ? instance->GetCamera() : nullptr;
    ICioNode* owner = instance ? instance->GetOwner() : nullptr;
    if (!camera || !owner)
        return nullptr;
    OxCamera* made =
        qobject_cast<OxCamera*>(OxColladaClassAttributeReader::createClassFromExtras(owner->GetCustomSettings(), "OxCamera"));
    if (!made)
        made = new OxBasicCamera(OxCamera::Perspective, false);
    // Every camera class takes the projection: the class attributes do not carry the camera type.
    const int projection = camera->GetProjection();
    if (projection == PerspectiveProjection)
        made->setType(OxCamera::Perspective);
    else if (projection == OrthographicProjection)
        made->setType(OxCamera::Orthographic);
    takeView(made, camera, float(unitScale));
    return made;
}
