#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDEmitterParticle;

// A particle emitter: an entity with at most one particle system.
class FCOLLADA_EXPORT FCDEmitter : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDEmitter)
public:
    explicit FCDEmitter(FCDocument* document);
    ~FCDEmitter() override;

    Type GetType() const override { return EMITTER; }

    // Null until made.
    FCDEmitterParticle* GetParticleSystem() const { return m_particleSystem.at(0); }
    // The particle system, made when missing.
    FCDEmitterParticle* GetOrCreateParticleSystem();

private:
    FUObjectContainer<FCDEmitterParticle> m_particleSystem;
};
