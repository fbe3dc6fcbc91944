#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEmitterParticle;

// Reads a particle system's modifier list: one new modifier per child of a known kind, in order.
class OXACOLLADA_EXPORT FASParticleModifier : public FASDocObject {
public:
    FASParticleModifier(FASImportDocument& importDocument, FCDEmitterParticle* particle)
        : FASDocObject(importDocument), m_particle(particle)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEmitterParticle* m_particle;
};
