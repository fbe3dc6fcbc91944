/*
 * Passes a camera's optics to FASOptics and leaves the general entity elements to FASEntity. An
 * imager is accepted without a reader, so it reaches neither the base class nor the camera.
 */
#include "fascamera.h"

#include <cstring>

#include "fascodes.h"
#include "fasoptics.h"
#include "fcdcamera.h"

FASCamera::FASCamera(FASImportDocument& importDocument, FCDCamera* camera) : FASEntity(importDocument, camera), m_camera(camera)
{
}

bool FASCamera::BeginElement(const char* name, const char** attributes)
{
    CheckElementName(name, "camera", FASCode::UNKNOWN_ELEMENT);
    return FASEntity::BeginElement(name, attributes);
}

bool FASCamera::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "optics") == 0)
        PushChild(new FASOptics(GetImportDocument(), m_camera));
    else if (std::strcmp(name, "imager") != 0)
        return FASEntity::ChildElement(name, attributes);
    return true;
}
