#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEmitterParticle;

// Reads a particle system's emission shape: a new shape of the kind its child names, in place of any other.
class OXACOLLADA_EXPORT FASEmitterPosition : public FASDocObject {
public:
    FASEmitterPosition(FASImportDocument& importDocument, FCDEmitterParticle* particle)
        : FASDocObject(importDocument), m_particle(particle)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEmitterParticle* m_particle;
};
