/*
 * Holds a light's settings as public fields, to be set before the block is written, while the name
 * is fixed at construction.
 */
#pragma once

#include "u3dblock.h"
#include "u3dstring.h"

// A light resource.
class U3DLight : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF51;
    enum LightType : quint8 { Ambient = 0, Directional = 1, Point = 2, Spot = 3 };

    explicit U3DLight(const U3DString& name) : U3DBlock(blockType), m_name(name) {}
    int writeData(U3DBitStream& stream) override;

    // With the three defaults the attribute word is 0x1 | 0x2 | 0x4 = 7.
    bool enabled = true;
    bool specular = true;
    bool spotDecay = true;
    LightType lightType = Ambient;
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float attenuation[3] = {1.0f, 1.0f, 1.0f};
    float spotAngle = 0.0f;
    float intensity = 1.0f;

private:
    U3DString m_name;
};
