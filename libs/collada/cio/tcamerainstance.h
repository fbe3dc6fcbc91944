#pragma once

#include "fcdcamera.h"
#include "tentityinstance.h"

// A COLLADA instance_camera on a node: made under the node by Create, or bound
// to a loaded one by Attach, which finds its camera in the node's document.
class TCameraInstance
    : public TEntityInstance<ICioCameraInstance, ICioCamera, FCDCamera, FCDEntity::CAMERA, CioQueryTable::Class::CameraInstance> {
public:
    // owner: the node's ICioDom part, not counted.
    explicit TCameraInstance(ICioDom* owner);

    // CIO_E_FAILED before Create or Attach (unless it is the camera held already).
    unsigned long SetCamera(ICioCamera* camera) override;
    ICioCamera* GetCamera() override;
};
