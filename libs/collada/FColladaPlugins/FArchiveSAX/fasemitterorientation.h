#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEmitterParticle;

// Reads a particle system's orientation: a new orientation of the kind its child names, in place of any other.
class OXACOLLADA_EXPORT FASEmitterOrientation : public FASDocObject {
public:
    FASEmitterOrientation(FASImportDocument& importDocument, FCDEmitterParticle* particle)
        : FASDocObject(importDocument), m_particle(particle)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEmitterParticle* m_particle;
};
