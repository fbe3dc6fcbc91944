#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDEmitterParticle;

// Reads a particle system (type_spray): its values with their variations,
// which of the birth values were given (in its flag word), the spawn
// settings, emission shape, orientation and modifiers. The three spawn and
// instance booleans are folded into the flag word at the end.
class OXACOLLADA_EXPORT FASEmitterParticle : public FASAnimatableChildren {
public:
    FASEmitterParticle(FASImportDocument& importDocument, FCDEmitterParticle* particle);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

protected:
    std::vector<Field> Fields() override;

private:
    void ReadVariance(const char* name, const char** attributes);
    void ReadBirthFlags(const char* name, const char** attributes);
    void PushValueChild(const char* name);
    void AddFlags(uint32_t flags);

    FCDEmitterParticle* m_particle;
    bool m_randomInstance = false;
    bool m_spawnOnDeath = false;
    bool m_spawnOnCollision = false;
};
