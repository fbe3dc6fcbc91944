#pragma once

#include "u3dstring.h"

#include <array>

// One texture layer of a lit texture shader.
struct U3DTextureInformation {
    enum BlendFunction : quint8 { Multiply = 0, Add = 1, Replace = 2, Blend = 3 };

    U3DString textureName;
    float intensity = 1.0f;
    float blendConstant = 0.0f;
    std::array<float, 16> transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::array<float, 16> wrapTransform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool repeatFirst = false;
    bool repeatSecond = false;
    // The layer's texture gives the shader its alpha.
    bool alpha = false;
    int layerIndex = 0;
    BlendFunction blendFunction = Multiply;
    // True: blend with the constant; false: with each pixel's alpha.
    bool blendSourceConstant = true;
    quint8 textureMode = 0;
};
