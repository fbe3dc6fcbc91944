#include "oxcolladacameraimport.h"

#include "oxbasiccamera.h"
#include "oxcolladaclassattributereader.h"

namespace {

// Projections of the document's cameras.
enum DocumentProjection { Perspective = 1, Orthographic = 2 };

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
    if (auto* basic = qobject_cast<OxBasicCamera*>(made)) {
        const int projection = camera->GetProjection();
        if (projection == Perspective)
            basic->setType(OxCamera::Perspective);
        else if (projection == Orthographic)
            basic->setType(OxCamera::Orthographic);
    }
    return made;
}
