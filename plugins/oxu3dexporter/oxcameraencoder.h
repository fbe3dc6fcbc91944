#pragma once

#include "oxnodeencoder.h"

class OxCamera;

// Writes a camera as a view node with a field of view of 30 and a view
// resource.
class OxCameraEncoder : public OxNodeEncoder {
public:
    explicit OxCameraEncoder(OxCamera* camera);
    unsigned encode(OxU3DOutFile& file) override;

private:
    OxCamera* m_camera;
};
