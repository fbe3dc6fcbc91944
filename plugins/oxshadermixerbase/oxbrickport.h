#pragma once

#include "oxshaderbrick.h"

#include <QRgb>

// One parameter a brick sets up in its constructor: a default input, a
// float or colour property or an output. The property, when there is one,
// takes the parameter's name unless `property` names it, and a float's value
// is also its default.
struct OxBrickPort {
    enum Kind : char { In, Float, Color, Out };

    Kind kind;
    const char* name;
    const char* label;
    int type = 0;
    const char* expression = nullptr;
    float value = 0.0f;
    float min = -OxShaderBrick::kUnbounded;
    float max = OxShaderBrick::kUnbounded;
    bool clamped = false;
    QRgb color = 0;
    const char* property = nullptr;

    // A default input of parameter type `type`, fed by `expression` when unlinked.
    static OxBrickPort in(int type, const char* name, const char* label, const char* expression)
    {
        OxBrickPort port{In, name, label};
        port.type = type;
        port.expression = expression;
        return port;
    }
    static OxBrickPort floatValue(const char* name, const char* label, float value)
    {
        OxBrickPort port{Float, name, label};
        port.value = value;
        return port;
    }
    // A float kept within [min, max].
    static OxBrickPort floatRange(const char* name, const char* label, float value, float min, float max, bool clamped = true)
    {
        OxBrickPort port = floatValue(name, label, value);
        port.min = min;
        port.max = max;
        port.clamped = clamped;
        return port;
    }
    static OxBrickPort colorValue(const char* name, const char* label, int red, int green, int blue)
    {
        OxBrickPort port{Color, name, label};
        port.color = qRgb(red, green, blue);
        return port;
    }
    // This port with its property named `name`, as stored files know it.
    OxBrickPort storedAs(const char* name) const
    {
        OxBrickPort port = *this;
        port.property = name;
        return port;
    }
    static OxBrickPort out(int type, const char* name, const char* label)
    {
        OxBrickPort port{Out, name, label};
        port.type = type;
        return port;
    }
};
