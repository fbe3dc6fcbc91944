#include "oxcolladacameraimport.h"

#include "oxbasiccamera.h"
#include "oxcolladaclassattributereader.h"

namespace {

// Projections of the document's cameras.
enum ImportedProjection { PerspectiveProjection = 1, OrthographicProjection = 2 };

} // namespace

OxNode* OxColladaCameraImport::createCamera(ICioCameraInstance* instance)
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
    return made;
}
