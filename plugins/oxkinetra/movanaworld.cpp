#include "movanaworld.h"

MovanaWorld::MovanaWorld()
{
    dInitODE2(0);
    m_world = dWorldCreate();
}

MovanaWorld::~MovanaWorld()
{
    dWorldDestroy(m_world);
    dCloseODE();
}

dWorldID MovanaWorld::id()
{
    static MovanaWorld world;
    return world.m_world;
}
