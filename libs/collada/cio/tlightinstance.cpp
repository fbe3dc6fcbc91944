/*
 * Ties the shared instance code to lights: FindLight looks one up, GetLight reads another
 * instance's.
 */
#include "tlightinstance.h"

TLightInstance::TLightInstance(ICioDom* owner)
    : TEntityInstance(owner, &ICioDocument::FindLight, &ICioLightInstance::GetLight, "ICioLightInstance")
{
}

unsigned long TLightInstance::SetLight(ICioLight* light)
{
    return setObject(light);
}

ICioLight* TLightInstance::GetLight()
{
    return object();
}
