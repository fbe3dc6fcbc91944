#pragma once

#include "oxdistantlight.h"

class OxCamera;

// The light a camera carries for renders of scenes without lights: a distant
// light that shines along the camera's view, wherever the camera goes.
class OxHeadlight : public OxDistantLight {
    Q_OBJECT
public:
    explicit OxHeadlight(const OxCamera* camera);

    OxMatrix3 getLightTransform() const override;

private:
    const OxCamera* m_camera;
};
