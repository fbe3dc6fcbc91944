#pragma once

#include "fcdlight.h"
#include "tentityinstance.h"

// A COLLADA instance_light on a node: made under the node by Create, or bound
// to a loaded one by Attach, which finds its light in the node's document.
class TLightInstance
    : public TEntityInstance<ICioLightInstance, ICioLight, FCDLight, FCDEntity::LIGHT, CioQueryTable::Class::LightInstance> {
public:
    // owner: the node's ICioDom part, not counted.
    explicit TLightInstance(ICioDom* owner);

    // CIO_E_FAILED before Create or Attach (unless it is the light held already).
    unsigned long SetLight(ICioLight* light) override;
    ICioLight* GetLight() override;
};
