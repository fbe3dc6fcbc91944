#pragma once

// The root of the writer's classes.
class U3D {
public:
    virtual ~U3D() = default;
};
