#pragma once

#include "oxnodeencoder.h"

class OxLight;

// Writes a light as a light node and a light resource: spot, point and
// distant lights with their colour and intensity, others as ambient lights.
class OxLightEncoder : public OxNodeEncoder {
public:
    explicit OxLightEncoder(OxLight* light);
    unsigned encode(OxU3DOutFile& file) override;

private:
    OxLight* m_light;
};
