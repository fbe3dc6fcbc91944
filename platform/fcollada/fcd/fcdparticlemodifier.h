#pragma once

#include <cstdint>

#include "fcdobject.h"
#include "fcollada_export.h"

// A change a particle system makes to its particles over their life, with a
// flag word of its own (the rotation modifier's bit 0x02: its axis is given).
class FCOLLADA_EXPORT FCDParticleModifier : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDParticleModifier)
public:
    // The kit's kind codes.
    enum Type {
        BASIC_ROTATION = 0,
        ROTATION = 1,
        VELOCITY_ALIGN = 2,
        TRANSLATION = 3,
        RANDOM_ACCEL = 4,
        RANDOM_OFFSET = 5,
        COLOUR_TINT = 6,
        WORLD_AGE_SIZE = 7,
        PARTICLE_AGE_SIZE = 8
    };

    explicit FCDParticleModifier(FCDocument* document) : FCDObject(document) {}

    // A new modifier of the kind; null for another code.
    static FCDParticleModifier* Create(FCDocument* document, int type);

    virtual Type GetModifierType() const = 0;

    uint32_t GetModifierFlags() const { return m_modifierFlags; }
    void SetModifierFlags(uint32_t flags) { SetField(m_modifierFlags, flags); }

private:
    uint32_t m_modifierFlags = 0;
};
