#pragma once

#include <ode/ode.h>

// The one rigid-body world of the library: no gravity, no collision. ODE is
// initialised before the world is made and closed after it is destroyed.
class MovanaWorld {
public:
    static dWorldID id();

private:
    MovanaWorld();
    ~MovanaWorld();

    dWorldID m_world;
};
