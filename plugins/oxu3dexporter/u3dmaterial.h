#pragma once

#include "u3dblock.h"
#include "u3dstring.h"

// A material resource: colours, reflectivity and opacity, each with the flag
// that says the file holds it.
class U3DMaterial : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF54;
    explicit U3DMaterial(const U3DString& name) : U3DBlock(blockType), m_name(name) {}
    int writeData(U3DBitStream& stream) override;

    float ambient[3] = {0, 0, 0};
    float diffuse[3] = {1, 1, 1};
    float specular[3] = {0, 0, 0};
    float emissive[3] = {0, 0, 0};
    float reflectivity = 0;
    float opacity = 0;
    // Ambient, diffuse, specular, emissive, reflectivity, opacity.
    bool components[6] = {false, false, false, false, false, false};

private:
    U3DString m_name;
};
