/*
 * Makes an emitter's particle system on first request; later calls find the container filled,
 * return the same object and leave the dirty flag alone.
 */
#include "fcdemitter.h"

#include "fcdemitterparticle.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEmitter, FCDEntity)

FCDEmitter::FCDEmitter(FCDocument* document) : FCDEntity(document) {}

FCDEmitter::~FCDEmitter() = default;

FCDEmitterParticle* FCDEmitter::GetOrCreateParticleSystem()
{
    if (m_particleSystem.empty()) {
        m_particleSystem.add(new FCDEmitterParticle(GetDocument()));
        SetDirtyFlag();
    }
    return m_particleSystem.at(0);
}
