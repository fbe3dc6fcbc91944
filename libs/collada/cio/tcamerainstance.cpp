/*
 * Supplies the shared instance base with the camera-specific lookup, getter and interface name,
 * then forwards both accessors to it.
 */
#include "tcamerainstance.h"

TCameraInstance::TCameraInstance(ICioDom* owner)
    : TEntityInstance(owner, &ICioDocument::FindCamera, &ICioCameraInstance::GetCamera, "ICioCameraInstance")
{
}

unsigned long TCameraInstance::SetCamera(ICioCamera* camera)
{
    return setObject(camera);
}

ICioCamera* TCameraInstance::GetCamera()
{
    return object();
}
